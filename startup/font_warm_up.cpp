#include "startup/font_warm_up.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace sealwright {

FontWarmUp::FontWarmUp() {
    try {
        // FcInit loads the default configuration once; the toolkit's own FcInit then finds it.
        // A failure here shows again, and is reported, when the toolkit calls it.
        thread_ = std::jthread([] { static_cast<void>(FcInit()); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit loads the configuration when it needs it.
    }
}

void FontWarmUp::finish() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace sealwright
