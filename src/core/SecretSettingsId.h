#pragma once

namespace ZYR {

// Options the settings window never shows; saved only when on.
enum SecretSettingsId : int {
    publish_drefs = 0,
};

} // namespace ZYR
