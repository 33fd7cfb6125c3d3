#pragma once

#include <string>

namespace engine {

class World;

// A few lines on what a run did, for a run without a window: how long it ran, where it ended,
// what sounded and what the interface showed last.
std::string DescribeRun(World& world);

} // namespace engine
