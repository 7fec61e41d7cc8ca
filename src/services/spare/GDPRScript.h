#pragma once

#include "platform/online/OnlineServices.h"
#include "platform/scene/Component.h"

namespace kd {

/// Runs the consent service's own request, load and show sequence when its scene starts.
class GDPRScript : public Component {
private:
    void OnStart() override;
    void OnConsentInfoUpdated(ConsentError error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, ConsentError error);
    void OnShowForm(ConsentError error);

    ConsentService& consent_ = *Shared<OnlineServices>().consent;
    std::shared_ptr<ConsentForm> _consentForm;
};

}  // namespace kd
