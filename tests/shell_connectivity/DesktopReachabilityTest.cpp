#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "app/DesktopHost.h"
#include "platform/engine/DesktopDevice.h"
#include "platform/engine/Engine.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

using engine::DesktopDevice;
using engine::NetworkReachability;

void WaitForTheNextProbe() {
    std::this_thread::sleep_for(std::chrono::duration<double>(DesktopDevice::probeSeconds + 0.1));
}

TEST(DesktopReachability, FollowsTheContentServer) {
    LoopbackServer server;
    DesktopDevice device;
    device.SetContentServer(server.Url("/pictures/"));
    EXPECT_EQ(device.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    server.Stop();
    WaitForTheNextProbe();
    EXPECT_EQ(device.internetReachability(), NetworkReachability::NotReachable)
        << "a server that refuses the connection is not reachable";
}

TEST(DesktopReachability, TheServerIsFoundInEveryFormOfItsAddress) {
    LoopbackServer server;
    const std::string port = std::to_string(server.port());
    for (const std::string& address :
         {"http://127.0.0.1:" + port, "http://user:secret@127.0.0.1:" + port + "/pictures/?size=512#top",
          "HTTP://127.0.0.1:" + port + "/"}) {
        SCOPED_TRACE(address);
        DesktopDevice device;
        device.SetContentServer(address);
        EXPECT_EQ(device.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    }
}

TEST(DesktopReachability, AServerThatIsNotRunningIsNotReachableFromTheStart) {
    std::string address;
    {
        LoopbackServer gone;
        address = gone.Url("/pictures/");
        gone.Stop();
    }
    DesktopDevice device;
    device.SetContentServer(address);
    EXPECT_EQ(device.internetReachability(), NetworkReachability::NotReachable);
}

// A forced value wins over the server, whether it answers or not, until it is taken back.
TEST(DesktopReachability, AForcedValueReplacesTheRealOne) {
    LoopbackServer server;
    DesktopDevice device;
    device.SetContentServer(server.Url("/"));
    for (NetworkReachability forced :
         {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
          NetworkReachability::ReachableViaLocalAreaNetwork}) {
        device.ForceReachability(forced);
        EXPECT_EQ(device.internetReachability(), forced);
    }
    server.Stop();
    device.ForceReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(device.internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    device.ForceReachability(std::nullopt);
    WaitForTheNextProbe();
    EXPECT_EQ(device.internetReachability(), NetworkReachability::NotReachable);
}

TEST(DesktopReachability, AnAddressWithoutAServerLeavesTheInterfacesToDecide) {
    DesktopDevice plain;
    for (const char* address : {"", "file:///srv/pictures/", "http:///pictures/"}) {
        SCOPED_TRACE(address);
        DesktopDevice device;
        device.SetContentServer(address);
        EXPECT_EQ(device.internetReachability(), plain.internetReachability());
    }
}

// The desktop host tells its device the network forced in host-settings.json, and reads the file
// again when it changes while the game runs.
class DesktopHostNetwork : public ::testing::Test {
protected:
    DesktopHostNetwork() {
        auto owned = std::make_unique<DesktopDevice>();
        device = owned.get();
        engine_ = std::make_unique<engine::Engine>(
            engine::EngineConfig{.dataFolder = folder.path(), .device = std::move(owned)});
    }
    void WriteSettings(const std::string& network) {
        std::ofstream(folder.path() / engine::HostSettings::fileName)
            << R"({"network": ")" << network << R"("})";
        // A later write must show as a change even on a file system with coarse times.
        std::filesystem::last_write_time(
            folder.path() / engine::HostSettings::fileName,
            std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++writes));
    }
    void Advance(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) engine_->Step(1.0 / 60);
    }

    TempFolder folder;
    DesktopDevice* device = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    int writes = 0;
};

TEST_F(DesktopHostNetwork, TheSettingsForceTheNetworkAtStartAndWhileTheGameRuns) {
    WriteSettings("notReachable");
    engine::DesktopHost host(*engine_);
    EXPECT_EQ(device->forcedReachability(), NetworkReachability::NotReachable);

    struct Case {
        const char* network;
        std::optional<NetworkReachability> forced;
    };
    const Case cases[] = {
        {"mobileData", NetworkReachability::ReachableViaCarrierDataNetwork},
        {"localNetwork", NetworkReachability::ReachableViaLocalAreaNetwork},
        {"device", std::nullopt},
        {"notReachable", NetworkReachability::NotReachable},
        {"satellite", std::nullopt},  // not a network the host knows: the device's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        WriteSettings(c.network);
        Advance(engine::DesktopHost::settingsCheckSeconds + 0.1);
        EXPECT_EQ(device->forcedReachability(), c.forced);
    }
    ASSERT_FALSE(host.notices().empty());
    EXPECT_EQ(host.notices().back().text, "Network: device") << "a change is shown as a toast";
}

}  // namespace
