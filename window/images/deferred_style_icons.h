// The style's standard icons made when they are first used, not when a widget asks for them.
#pragma once

class QStyle;

namespace sealwright {

// A proxy that takes style over and answers as it does, but hands out each standard icon as one
// that asks style for it the first time its pixels, sizes, name or nullness are wanted (and keeps
// the answer for every copy of the icon).
[[nodiscard]] QStyle* deferring_standard_icons(QStyle* style);

// Puts that proxy over the application's style (made first, as QApplication would make it). The
// menu bar's constructor asks for the icon of its extension button, which shows only when the
// menu bar is too narrow for its menus; the style reads that icon's PNG files through
// QImageReader, which loads every image format plugin installed to ask whether it reads PNG
// files. Deferred, the icon is not made at start-up, and only the plugin the window icon needs
// (ICO, on X11) is loaded: about 330 kB less resident memory (docs/startup.md). To be called
// once, before the first widget is made.
void defer_standard_icons();

} // namespace sealwright
