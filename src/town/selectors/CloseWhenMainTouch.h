#pragma once

namespace CloseWhenMainTouch {

/// A tap on empty ground puts away the buttons of whatever was selected.
void OnClickCloseEvent();

}  // namespace CloseWhenMainTouch
