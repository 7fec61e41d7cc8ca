/*
 * Runs a chain of callbacks in which each step starts the next: update the consent information,
 * load a form if one is available, show it if consent is required, then load another. An error at
 * any step is logged and ends the chain.
 */
#include "services/spare/GDPRScript.h"

#include "platform/device/Device.h"

namespace kd {

void GDPRScript::OnStart() {
    const ConsentRequest request{.debugAsEea = true,
                                 .testDevices = {Shared<Config>().Get<std::string>("consent.testDevice")}};
    consent_.Update(request, {*this, &GDPRScript::OnConsentInfoUpdated});
}

void GDPRScript::OnConsentInfoUpdated(ConsentError error) {
    if (error) return Log::Error("{}", *error);
    if (consent_.IsFormAvailable()) LoadConsentForm();
}

void GDPRScript::LoadConsentForm() {
    consent_.LoadForm({*this, &GDPRScript::OnLoadConsentForm});
}

void GDPRScript::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, ConsentError error) {
    if (error) return Log::Error("{}", *error);
    _consentForm = std::move(form);
    // A form loaded after a showing passes through here too, so it appears at once if the status
    // is still Required.
    if (consent_.Status() == ConsentStatus::Required) _consentForm->Show({*this, &GDPRScript::OnShowForm});
}

// The form is kept ready, for a player who changes their mind.
void GDPRScript::OnShowForm(ConsentError error) {
    if (error) return Log::Error("{}", *error);
    LoadConsentForm();
}

}  // namespace kd
