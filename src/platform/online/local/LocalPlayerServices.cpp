/*
 * Plays the game account and the consent service on this device, with the preferences as their
 * storage. Requests go through the shared backend, so their replies come later and the state they
 * depend on is read when the answer arrives. The leaderboard and the consent form appear by
 * filling in LocalScreens. The consent answer also opens or closes the event journal.
 */
#include "platform/online/local/LocalPlayerServices.h"

#include "platform/core/Format.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/online/local/LocalAnalytics.h"

namespace kd {
namespace {

constexpr const char* ConsentKey = "LocalConsent";
constexpr const char* Unreachable = "The consent service did not answer";

struct Score {
    std::int64_t value = 0;
    std::string date;

    KD_FIELDS(value, date)
};

std::string KeyOf(const std::string& board) {
    return "LocalScores." + board;
}

std::vector<Score> ScoresOf(const std::string& board) {
    try {
        return FromJson<std::vector<Score>>(
            JsonValue::Parse(Shared<Preferences>().GetString(KeyOf(board), "[]"), board));
    } catch (const DataError&) {
        // Text that cannot be read counts as an empty board, and the next score kept replaces it.
        return {};
    }
}

void Keep(const std::string& board, std::int64_t value) {
    auto scores = ScoresOf(board);
    // A value already on the board is not added again, so it keeps its first date.
    if (std::ranges::count(scores, value, &Score::value) > 0) return;
    const std::string now = Shared<Device>().Now().ToString();
    // Cuts the text from its last colon, so a time ending in 14:05:09 is kept as 14:05. Without a
    // colon, rfind gives npos and the whole text stays.
    scores.push_back({value, now.substr(0, now.rfind(':'))});
    std::ranges::sort(scores, std::greater(), &Score::value);
    // Sorting comes first, so what falls off is the lowest. The smaller count is used because
    // resize would pad a short board with blank scores: three stay three, six become five.
    scores.resize(std::min(scores.size(), LocalGameServices::ScoresKept));
    Shared<Preferences>().SetString(KeyOf(board), ToJson(scores));
}

}  // namespace

void LocalGameServices::Authenticate(Reply<SignInStatus> reply) {
    backend_.Answer(Life(), backend_.gameServices, [this, reply](bool answered) {
        // Activate may come after the request, as long as it comes before the answer. A failed
        // attempt also ends an earlier sign-in.
        signedIn_ = answered && active_;
        reply(signedIn_ ? SignInStatus::Success : SignInStatus::InternalError);
    });
}

void LocalGameServices::RequestServerAccess(bool, Reply<std::string> reply) {
    backend_.Answer(Life(), backend_.gameServices, [reply](bool granted) {
        const auto seed = std::uint64_t(Shared<Device>().Now().UnixSeconds());
        reply(granted ? fmt::format("local-code-{:08x}", Random(seed).Next()) : "");
    });
}

void LocalGameServices::ReportScore(const std::string& board, std::int64_t score, Reply<bool> reply) {
    backend_.Answer(Life(), backend_.gameServices, [this, board, score, reply](bool answered) {
        if (answered && signedIn_) Keep(board, score);
        // True means that the score was received. It may still have been too low to stay on the
        // board.
        reply(answered && signedIn_);
    });
}

void LocalGameServices::ShowLeaderboard(const std::string& board) {
    // Replaces any sheet that is already open. A board without scores gives a sheet without rows.
    auto& sheet = Shared<LocalScreens>().sheet.emplace(board);
    for (const Score& score : ScoresOf(board)) sheet.rows.emplace_back(score.date, FormatGrouped(double(score.value)));
}

class LocalConsent::Form final : public ConsentForm {
public:
    explicit Form(LocalConsent& service) : service_(service) {}

    void Show(Reply<ConsentError> reply) override {
        // Show returns at once, and the reply waits for the player's choice. The handler holds its
        // own copies of the service reference and the reply, so it does not need the form to live
        // until then.
        Shared<LocalScreens>().answerConsent = [service = service_, reply](LocalScreens::ConsentChoice choice) {
            service->Remember(choice);
            reply(std::nullopt);
        };
    }

private:
    Ref<LocalConsent> service_;
};

LocalConsent::LocalConsent() {
    const std::string answer = Shared<Preferences>().GetString(ConsentKey);
    const bool required = Shared<Config>().Get<bool>("consent.required");
    // A remembered answer outweighs the config: "declined" keeps the journal shut even where
    // consent is not required. With no answer yet, events are allowed only if none is required.
    Shared<EventJournal>().allowed = answer.empty() ? !required : answer == "accepted";
}

void LocalConsent::Update(const ConsentRequest& request, Reply<ConsentError> reply) {
    const bool required = request.debugAsEea || Shared<Config>().Get<bool>("consent.required");
    backend_.Answer(Life(), backend_.consent, [this, required, reply](bool answered) {
        // The status is settled even when the backend fails, so the caller can get an error and
        // still read a usable status.
        if (Shared<Preferences>().Has(ConsentKey)) {
            status_ = ConsentStatus::Obtained;
        } else {
            status_ = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        reply(answered ? ConsentError() : Unreachable);
    });
}

void LocalConsent::LoadForm(Reply<std::shared_ptr<ConsentForm>, ConsentError> reply) {
    backend_.Answer(Life(), backend_.consent, [this, reply](bool answered) {
        if (!answered) return reply(nullptr, Unreachable);
        reply(std::make_shared<Form>(*this), std::nullopt);
    });
}

void LocalConsent::Remember(LocalScreens::ConsentChoice choice) {
    // Dismissing decides nothing: the status and the saved answer stay as they were, though Show's
    // caller still gets its reply.
    if (choice == LocalScreens::ConsentChoice::Dismissed) return;
    const bool accepted = choice == LocalScreens::ConsentChoice::Accepted;
    status_ = ConsentStatus::Obtained;
    Shared<Preferences>().SetString(ConsentKey, accepted ? "accepted" : "declined");
    Shared<EventJournal>().allowed = accepted;
}

}  // namespace kd
