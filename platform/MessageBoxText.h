#pragma once
// The texts of the layer's own message box buttons, the same in every backend. Free of the
// layer's types, so that a backend source that includes the system's headers can use it.

// The button beside OK of an MB_NOMOREBOXES box: go on, and show no more of these boxes.
inline constexpr const char* NO_MORE_BOXES_TEXT = "Go on without messages";
