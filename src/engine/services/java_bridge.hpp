// The way to the Java libraries of an Android device.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

// Destroying the handle releases the Java object.
class JavaObject {
 public:
  using Arguments = std::vector<std::variant<bool, std::string, const JavaObject*>>;

  virtual ~JavaObject() = default;
  virtual void Call(const std::string& method, const Arguments& arguments) = 0;
};

class JavaBridge {
 public:
  // Absent on every other platform.
  static inline std::unique_ptr<JavaBridge> current;

  virtual ~JavaBridge() = default;

  virtual void AttachCurrentThread() = 0;
  // The class that runs the game, and the activity that it shows, if any.
  virtual std::unique_ptr<JavaObject> PlayerClass() = 0;
  virtual std::unique_ptr<JavaObject> CurrentActivity(JavaObject& playerClass) = 0;
  virtual std::unique_ptr<JavaObject> New(const std::string& className, const JavaObject::Arguments& arguments) = 0;
};
