#pragma once

#include "content/screens/services/Services.h"
#include "foundation/CoroutineRunner.h"
#include "foundation/data/Data.h"
#include "platform/core/Files.h"
#include "platform/input/Input.h"
#include "platform/online/local/LocalBackend.h"
#include "platform/ui/Ui.h"
#include "support/EngineTest.h"

namespace kd {

/// The online services as the splash scene makes them, with their screens, but no game round them.
class ServicesTest : public EngineTest {
protected:
    /// Begins a new run with these keys in the config.
    void Configure(const std::string& json) {
        options.configFile = dataFolder / "test-config.json";
        WriteFileAtomically(options.configFile, json);
        Restart();
    }

    void StartServices() {
        Scenes::Build([] {
            NewObject("runner").Add<CoroutineRunner>();
            NewObject("data").Add<Data>();
            AddOnlineServices(Scenes::Active());
        });
        RunFor(1);
    }

    static LocalBackend& Backend() { return Shared<LocalBackend>(); }

    /// How many lines of the analytics journal contain the text.
    int Reported(std::string_view text) const {
        const std::string journal = ReadFile(dataFolder / "analytics.jsonl").value_or("");
        int count = 0;
        for (auto at = journal.find(text); at != journal.npos; at = journal.find(text, at + 1)) ++count;
        return count;
    }
};

}  // namespace kd
