/*
 * Takes the player through the consent service's steps: update the status, load a form, show it,
 * and check the result. The steps are chained by callbacks, while the routine merely polls
 * GDPRConsentAquired each frame until one of them sets it. ConsentGate waits on that task and
 * listens to failed.
 */
#include "services/GDPRHandler.h"

#include "foundation/CoroutineRunner.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"

namespace kd {
namespace {

constexpr const char* ConsentKey = "GDPRConsentAquired";

}  // namespace

bool GDPRHandler::canShowGDPR() {
    // With 1500 MB or less the routine skips the consent service and ends after one frame.
    return Shared<Device>().memoryMb > 1500;
}

Task GDPRHandler::InitializeGDPR() {
    return CoroutineRunner::Instance->Run(WaitForGDPRConsent());
}

Routine GDPRHandler::WaitForGDPRConsent() {
    if (canShowGDPR()) {
        co_await Seconds(1);
        services_.consent->Update({.testDevices = {"TEST-DEVICE-HASHED-ID"}},
                                  {*this, &GDPRHandler::OnConsentInfoUpdated});
        while (!GDPRConsentAquired) co_await NextFrame();
    }
    co_await NextFrame();
}

void GDPRHandler::OnConsentInfoUpdated(ConsentError error) {
    const ConsentService& consent = *services_.consent;
    const bool online = services_.isReachable();
    GDPRConsentRequired =
        Shared<Preferences>().GetInt(ConsentKey) == 0 && online && consent.Status() == ConsentStatus::Required;
    Log::Info("{}{}", fmt::format("GDPR: {0} Internet:{1} ", GDPRConsentRequired, online),
              fmt::format("Form Available:{0} Consent Status: {1} -- acquired {2}", consent.IsFormAvailable(),
                          consent.Status(), GDPRConsentAquired));
    // No need to ask also counts as acquired: consent stored earlier, no connection, or a status
    // other than Required. This is tested before the error, so an error matters only when consent
    // is required.
    if (!GDPRConsentRequired) {
        GDPRConsentAquired = true;
    } else if (error) {
        Fail(*error);
    } else if (consent.IsFormAvailable()) {
        LoadConsentForm();
    }
}

void GDPRHandler::LoadConsentForm() {
    services_.consent->LoadForm({*this, &GDPRHandler::OnLoadConsentForm});
}

void GDPRHandler::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, ConsentError error) {
    if (error) return Fail(*error);
    // From here HasForm is true, which suspends ConsentGate's deadline.
    _consentForm = std::move(form);
    if (services_.consent->Status() == ConsentStatus::Required) _consentForm->Show({*this, &GDPRHandler::OnShowForm});
}

void GDPRHandler::OnShowForm(ConsentError error) {
    if (error) return Fail(*error);
    // A form closed without consent being obtained is loaded again, so the player is asked until
    // the status is Obtained.
    if (services_.consent->Status() != ConsentStatus::Obtained) return LoadConsentForm();
    // Kept across starts: OnConsentInfoUpdated reads it and then no longer asks.
    Shared<Preferences>().SetInt(ConsentKey, 1);
    GDPRConsentAquired = true;
}

void GDPRHandler::Fail(const std::string& error) const {
    Log::Error("{}", error);
    failed.Raise();
}

}  // namespace kd
