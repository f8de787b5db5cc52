/*
 * An object and its handles share a heap cell with the object's address; the destructor nulls it,
 * and the cell lives on while handles remain.
 */
#include "engine/scene/ref.hpp"

#include <stdexcept>

namespace {
int lastSerial = 0;
}

Object::Object() : anchor(std::make_shared<Object*>(this)), serial(++lastSerial) {}

Object::~Object() { *anchor = nullptr; }

RefBase::RefBase(const Object* object) : anchor(object ? object->anchor : nullptr) {}

Object& RefBase::RequiredTarget() const {
  if (Object* object = target()) return *object;
  // A handle that lost its target still holds its anchor; one that never had any does not.
  throw std::logic_error(anchor ? "used a node or component that has been destroyed"
                                : "used a node or component that is absent");
}
