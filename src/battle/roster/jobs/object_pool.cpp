/*
 * Lends out nodes by pool name and takes them back. A node leaves its pool's queue while it is in
 * use and rejoins at the end when pushed, either by its user or by `ObjectPush` after a delay.
 * `ObjectPool` finds the pool and shows the node; `PooledObject` keeps the queue.
 */
#include "battle/roster/jobs/object_pool.hpp"

#include "content/global_propertie.hpp"

void PooledObject::Initialize(const Ref<Node>& parent) {
  for (int i = 0; i < poolCount; ++i) poolList.push_back(CreateItem(parent));
}

Ref<Node> PooledObject::CreateItem(const Ref<Node>& parent) const {
  const Ref<Node> item = Instantiate(prefab);
  item->name = poolItemName;
  item->SetParent(parent);
  item->Hide();
  return item;
}

Ref<Node> PooledObject::PopFromPool(const Ref<Node>& parent) {
  while (!poolList.empty()) {
    const Ref<Node> item = poolList.front();
    // Taken out before the test, so destroyed members are dropped for good as they turn up.
    poolList.pop_front();
    // A member goes down with the node that it was pushed under.
    if (item && !item->IsDoomed()) return item;
  }
  return CreateItem(parent);
}

void PooledObject::PushToPool(const Ref<Node>& item, const Ref<Node>& parent) {
  item->SetParent(parent);
  item->Hide();
  // A node pushed twice is queued once; otherwise two users could be handed the same node.
  if (std::ranges::find(poolList, item) == poolList.end()) poolList.push_back(item);
}

void ObjectPool::OnCreate() {
  for (PooledObject& pool : objectPool) pool.Initialize(node());
}

Ref<Node> ObjectPool::PopFromPool(std::string_view itemName, const Ref<Node>& parent) {
  PooledObject* pool = GetPoolItem(itemName);
  if (!pool) return {};
  const Ref<Node> item = pool->PopFromPool(parent);
  // Showing is also what starts the delay of a member that carries an `ObjectPush`.
  item->Show();
  return item;
}

bool ObjectPool::PushToPool(std::string_view itemName, const Ref<Node>& item, const Ref<Node>& parent) {
  PooledObject* pool = GetPoolItem(itemName);
  // When refused, the node is neither hidden nor moved, and stays with the caller.
  if (!pool || GlobalPropertie::CurrentMode() == Definition::Mode::MainScene) return false;
  pool->PushToPool(item, parent ? parent : Ref<Node>(node()));
  return true;
}

PooledObject* ObjectPool::GetPoolItem(std::string_view itemName) {
  const auto pool = std::ranges::find(objectPool, itemName, &PooledObject::poolItemName);
  return pool == objectPool.end() ? nullptr : &*pool;
}

Routine ObjectPush::DelayPushCo() {
  co_await Seconds(delayTime);
  ObjectPool::Instance()->PushToPool(poolObjectName, node());
}
