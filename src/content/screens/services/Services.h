#pragma once

#include "content/kit/Kit.h"
#include "promo/PromoTypes.h"

namespace kd {

class Scene;

/// Reads every setting that the services have in the config, so that a bad one stops the start.
void CheckServiceSettings();

/// The ad, analytics, sign-in, consent and promo services with their screens. They last for the whole run.
void AddOnlineServices(Scene& splash);

/// The canvases on which the local services show their test ads, scores and consent form.
void AddLocalServiceScreens(SceneObject& root);

/// The promo client with its two full-screen promos.
void AddPromoClient(SceneObject& root);

/// A place for a promo: 96x96 for an icon, 400x62 for a banner, 288x162 for a native one. It stays empty and takes no
/// touch until one has arrived, and is awake only while the game is in the state that `screen` names.
kit::Widget<RectTransform> AddPromoSlot(SceneObject& parent, std::string id, UTM_Generic_Type type, Screen_Name screen);

}  // namespace kd
