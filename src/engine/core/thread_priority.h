#pragma once

namespace cove {

/// Lets the calling thread run only while the frames leave the processor to it, where the system allows.
void YieldToTheFrames();

}  // namespace cove
