// What screen readers hear of the window when the toolkit's bridge to them comes up late.
#pragma once

class QWidget;

namespace sealwright {

// The toolkit's bridge to screen readers starts when the session's accessibility bus answers,
// which may be after the window was shown and made active; the window's first events (its
// activation, the focus) then reached no one, and a screen reader said nothing of the window
// until the next event. When the bridge comes up while window is shown and active, this tells
// screen readers the focus anew: the focused item, or the window where nothing has the focus.
// The focused item is told again too each time the window becomes active, as when a dialog over
// it closes. Made once per window, and undone when window is destroyed.
void tell_focus_when_bridge_starts(QWidget& window);

} // namespace sealwright
