#pragma once

// The version of every program of the system, set once in the top-level
// CMakeLists.txt (project VERSION) and written into the build.
namespace common {

extern const char kVersion[];

} // namespace common
