// What screen readers hear of the focus when the notebook changes its page.
#pragma once

class QTabWidget;

namespace sealwright {

// When notebook changes its page while the focus is in a page (Ctrl+Tab, Ctrl+Shift+Tab), the
// toolkit tells screen readers of the page tab it selects and then of the item of the new page
// that takes the focus. A screen reader that handles focus events ahead of the other events
// waiting with them (Orca 48) hears the tab's selection last and takes the tab for the focus,
// while the keyboard's focus is in the page. So the focused item is told again once the change is
// done, and then a few times over the next seconds, for as long as it keeps the focus and its
// page stays: a screen reader that knows the focus there says nothing more, and one that took the
// tab for it comes back to the item and names it. Made once per notebook, undone with it.
void retell_focus_after_page_change(QTabWidget& notebook);

} // namespace sealwright
