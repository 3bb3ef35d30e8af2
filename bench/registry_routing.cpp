// User-to-user routing among 1,000 users over 100 sources: one viewer's change notice
// reaches every other registered user exactly once, although most users are listed under
// two or three sources. Also the source-to-user fan-out of one source to its users.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/GlobalApplicationClass.h"
#include "app/window/BaseWindow.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "model/view/DataView.h"
#include "model/view/Pipeline.h"
#include "model/worksheet/DataSheet.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times message routing through the application's primary list. Registry fills that list with
// source and user windows, whose pipelines name the sources they read, and takes them out again
// when it goes out of scope. CountingWindow adds messages of both kinds to one counter, which the
// user-to-user benchmark compares with the number of iterations. Each benchmark function builds
// its own Registry before the timed loop, so set-up is not timed and the counters start at zero.
class CountingWindow : public BaseWindow {
public:
    CountingWindow(int type, const std::string& title) {
        SetWindowType(type);
        SetWindowTitle(title.c_str());
    }
    BXVirtualDataBase* GetVirtualDataBase() override { return &view; }
    void MessageFromUserToUser(SourceUserMessage, BaseWindow*, void*) override { ++received; }
    void MessageFromSourceToUser(SourceUserMessage, BaseWindow*, void*) override { ++received; }
    BXVirtualDataBase view;
    long received = 0;
};

struct Registry {
    // The windows are held by pointer, so the addresses given to the list and the pipelines stay
    // the same while the vectors grow.
    std::vector<std::unique_ptr<CountingWindow>> sources, users;
    BXPrimaryVirtualDataItemList* list = nullptr;

    Registry()
    {
        EnsureGlobalsAndApplication();
        list = TheGlobalApplicationClass->GetPrimaryList();
        for (int s = 0; s < 100; ++s) {
            auto source = std::make_unique<CountingWindow>(2, "Sheet " + std::to_string(s));
            int ok = 0;
            source->view.SetTheKindOfVirtualDataBase(kBXViewOfWindow);
            source->view.InsertDataSheet(new BXDataSheet(("Sheet " + std::to_string(s)).c_str(), &ok), 1);
            list->AddAsRegistrant(source.get(), &source->view);
            sources.push_back(std::move(source));
        }
        // User u reads one, two or three neighbouring sources.
        for (int u = 0; u < 1000; ++u) {
            auto user = std::make_unique<CountingWindow>(1, "Viewer " + std::to_string(u));
            user->view.SetTheKindOfVirtualDataBase(kBXViewOfUser);
            auto* pipeline = new BXPipeline();
            for (int k = 0; k <= u % 3; ++k) {
                // For user 500, 500 % 3 is 2, so k runs from 0 to 2 and picks sources 0, 37 and
                // 74; steps of 37 never give one user the same source twice.
                CountingWindow* source = sources[static_cast<size_t>((u + k * 37) % 100)].get();
                user->view.InsertDataSheet(source->view.GetDataSheet(0), 0);
                pipeline->AddDataSource(source->GetPointerToWindowTitle(), source);
            }
            user->view.InsertPipeline(pipeline);
            list->RegistrerUser(user.get(), &user->view);
            users.push_back(std::move(user));
        }
    }
    // The body runs before the members are destroyed, so every window still exists while it is
    // taken out of the shared list.
    ~Registry()
    {
        for (auto& user : users) list->UnRegistrerUser(user.get());
        for (auto& source : sources) list->RemoveRegistrant(source.get(), &source->view);
    }
};

void UserToUserAmong1000UsersOver100Sources(benchmark::State& state)
{
    Registry registry;
    CountingWindow* sender = registry.users[500].get();
    for (auto _ : state) registry.list->MessageFromUserToUser(kUserObjectDisplayChanged, sender, nullptr);
    // User 0 reads only source 0, which the sender, user 500, reads too; the check covers these
    // two windows.
    if (registry.users[0]->received != static_cast<long>(state.iterations()) || sender->received != 0)
        state.SkipWithError("a user heard the message other than once");
    state.SetItemsProcessed(state.iterations() * 999);
}
BENCHMARK(UserToUserAmong1000UsersOver100Sources)->Unit(benchmark::kMicrosecond);

void SourceToItsUsers(benchmark::State& state)
{
    Registry registry;
    // Source 99 has 20 users: ten with it as their first source, seven as their second and three
    // as their third.
    CountingWindow* source = registry.sources[99].get();
    for (auto _ : state) registry.list->MessageFromSourceToUser(kSourceValuesChanged, source, nullptr);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SourceToItsUsers)->Unit(benchmark::kMicrosecond);

} // namespace
