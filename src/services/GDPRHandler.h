#pragma once

#include "platform/online/OnlineServices.h"
#include "platform/scene/Component.h"

namespace kd {

/// Asks for data-protection consent once a start, until it has been given. Reached as Shared<GDPRHandler>().
class GDPRHandler : public Tracked {
public:
    /// Raised when the consent service fails, after which the routine may wait for the rest of the run.
    Event<> failed;

    static bool canShowGDPR();
    /// The task runs until consent is settled.
    Task InitializeGDPR();
    /// Once it has, the wait is for the player and not for the service.
    bool HasForm() const { return _consentForm != nullptr; }

private:
    Routine WaitForGDPRConsent();
    void OnConsentInfoUpdated(ConsentError error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, ConsentError error);
    void OnShowForm(ConsentError error);
    void Fail(const std::string& error) const;

    OnlineServices& services_ = Shared<OnlineServices>();
    std::shared_ptr<ConsentForm> _consentForm;
    bool GDPRConsentRequired = false;
    bool GDPRConsentAquired = false;
};

}  // namespace kd
