#pragma once
// A load-case scene whose content is not built yet: its background and its
// own menu, with its tile highlighted and the "Menu" button.
#include "scenes/scene_cas_charge.h"

namespace scenes {

class SceneAVenir : public SceneCasCharge {
public:
    SceneAVenir(widgets::Navigator& manager, const char* cle) : SceneCasCharge(manager, cle) {}
};

}  // namespace scenes
