/*
 * Poses a template on a stage of its own, measures what it covers as seen from the camera's angle,
 * and sets up an orthographic camera to fit that. The order matters: the world is stepped before
 * measuring, so that the pose is the one photographed, and the backdrop is added after it, or it
 * would count as part of the model. The stage holds model, camera and backdrop, and is destroyed
 * at the end so that none of them gets into a later picture.
 */
#include "engine/render/portrait.hpp"

#include "engine/animation/animator.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_list.hpp"
#include "engine/render/shapes.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/geometry.hpp"

namespace {

constexpr float cameraDistance = 60;
constexpr float margin = 1.1f;
// In the space of a head, whose origin is at the neck.
constexpr Vec3 faceMiddle{0, 0.48f, 0};
constexpr float faceSize = 1.3f;

// What the node covers, seen along the rotation's forward axis.
Area Extent(const Node& node, Quat rotation) {
  // So small a scale makes the view 10000 wide to each side, so that culling drops nothing near
  // the model.
  constexpr float everything = 1e-4f;
  MeshList list({.worldToClip = Mat4(glm::mat3(everything)), .rotation = rotation});
  list.Collect(node, {});
  // Without this, an empty scene would return the inverted bounds that the search starts from.
  if (list.IsEmpty()) return Area::Around(Vec2(0), Vec2(2));
  Area area{Vec2(1e9f), Vec2(-1e9f)};
  for (const Batch& batch : list.TakeBatches()) {
    for (const Instance& instance : batch.instances) {
      // The rows stand as columns here, so the vertex is multiplied from the left. The rotation on
      // the right then acts as its inverse, which takes world points to the camera's axes; the
      // depth is dropped below.
      const glm::mat3x4 toSeen =
          glm::mat3x4(instance.rows[0], instance.rows[1], instance.rows[2]) * glm::mat3_cast(rotation);
      for (const Vertex& vertex : batch.key.shape->geometry.vertices) {
        const Vec2 seen = Vec4(vertex.position, 1) * toSeen;
        area = {glm::min(area.min, seen), glm::max(area.max, seen)};
      }
    }
  }
  return area;
}

// Hats, ears and long hair may run out of the picture, so that all faces come out about the same size.
Area FaceOf(const Node& head, Quat rotation) {
  const Vec2 middle = glm::inverse(rotation) * head.ToWorld(faceMiddle);
  const Area face = Area::Around(middle, Vec2(faceSize * head.scale().y));
  const Area whole = Extent(head, rotation);
  // A face area that misses everything drawn would leave nothing to frame, so the whole extent is
  // taken.
  return whole.Overlaps(face) ? whole.Within(face) : whole;
}

void AddBackdrop(const Camera& camera, Color color) {
  const Ref<Mesh> glow = Node::Create("Backdrop", camera.node())->Add<Mesh>();
  glow->shape = {"glow"};
  glow->shading = Shading::Unlit;
  glow->color = color;
  glow->size = Vec3(camera.orthographicSize * 5);
  // The camera stands 60 from the middle of the model and the glow 120 from the camera, so it lies
  // 60 behind that middle.
  glow->offset = Axis::forward * cameraDistance * 2.f;
}

Ref<Node> Pose(const Portrait& order, Ref<Node> stage) {
  const Ref<Node> model = Instantiate(order.portrait, stage);
  model->Show();
  model->SetLocalAngles({0, order.yaw, 0});
  // The toon meshes below a model take over its shading, so it need not be set on them.
  for (const Ref<Model>& body : model->GetAllBelow<Model>()) body->shading = Shading::Studio;
  if (const Ref<Animator> animator = model->GetBelow<Animator>()) animator->Play(order.clip);
  // At least one step runs, even for a time of 0. Half a second at 30 frames a second would take
  // 15.
  for (int frame = 0; frame == 0 || frame < order.time * Time::framesPerSecond; ++frame) World::Current().Step();
  return model;
}

}  // namespace

Picture Portrait::Take(Display& display) const {
  const Ref<Node> stage = Node::Create("Portrait");
  const Ref<Node> model = Pose(*this, stage);
  const Ref<Node> subject = model && !focus.empty() ? model->Search(focus) : nullptr;
  const Quat rotation = FromAngles({pitch, 0, 0});
  const Area extent = subject ? FaceOf(*subject, rotation) : Extent(*stage, rotation);

  const Ref<Camera> camera = Node::Create("Camera", stage)->Add<Camera>();
  // Half the height of the view, chosen so that the width fits too. An extent 2 wide and 1 high in
  // a square picture gives 2 / 2 * 1.1 = 1.1 at a zoom of 1.
  camera->orthographicSize = std::max(extent.size().y, extent.size().x * size.y / size.x) / 2 * margin / zoom;
  camera->background = background;
  camera->node().SetRotation(rotation);
  // The extent is measured along the camera's axes, so the rotation takes its centre back to the
  // world.
  camera->node().SetPosition(rotation * Vec3(extent.center() + shift * camera->orthographicSize, -cameraDistance));
  AddBackdrop(*camera, backdrop);

  Picture picture = display.Photograph(*camera, static_cast<int>(size.x), static_cast<int>(size.y));
  stage->Hide();
  stage->Destroy();
  return picture;
}
