#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Animated.h"
#include "platform/engine/Device.h"
#include "platform/engine/FrameGap.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Moving.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/WallClock.h"

namespace engine {

class Component;
class DataFiles;
class PackedFiles;
class SceneObject;
class Store;

struct EngineConfig {
    std::filesystem::path dataFolder{};  // the persistent data folder; created when missing
    std::string packedRoot = TT_ASSETS_DIR;
    std::unique_ptr<Device> device{};  // the platform's own when empty
    uint32_t randomSeed = 0;           // 0: seeded from the clock
    int screenWidth = 1080;            // pixels
    int screenHeight = 1920;
    bool sharedPicturesSeen = true;  // false: nobody looks at shared pictures, so none is made
};

// Places in the frame where outside parts hook in.
enum class FrameHook {
    BeforeUpdate,  // after input: host messages, web requests
    AfterFrame     // after end-of-frame routines: drawing
};

// The engine of one running game: its clocks, services, scenes, and the frame.
// Exactly one engine exists at a time; the game reaches it through Engine::Get().
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    // Destroys every object of every scene, kept-alive ones too, as the end of the process does,
    // while the services the objects still call on their way out are there. Nothing is stepped
    // afterwards.
    void DestroyAllObjects();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    // One frame: input, BeforeUpdate hooks, fixed steps, Update, routines, animators,
    // LateUpdate, end-of-frame routines, AfterFrame hooks, then the destroyed are freed.
    void Step(double deltaSeconds);

    Time& time() { return time_; }
    // What the game reads as the date and time; the frames move it on when it is simulated.
    WallClock& clock() { return clock_; }
    Store& store() { return *store_; }
    PackedFiles& packedFiles() { return *packedFiles_; }
    DataFiles& dataFiles() { return *dataFiles_; }
    // Puts another implementation of the data folder's files in place (a test's double).
    void ReplaceDataFiles(std::unique_ptr<DataFiles> files);
    Device& device() { return *device_; }
    Random& random() { return random_; }
    SceneManager& scenes() { return *scenes_; }
    Input& input() { return *input_; }
    const std::filesystem::path& persistentDataPath() const { return dataFolder_; }

    // The screen in pixels, and the canvas in design units covering it: at least 1080 wide and 1920 tall,
    // longer in the direction the screen's shape asks (taller phones, tablets and wide windows).
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    bool sharedPicturesSeen() const { return sharedPicturesSeen_; }
    void SetScreenSize(int width, int height);
    Rect canvasRect() const;
    static constexpr float referenceWidth = 1080;
    static constexpr float referenceHeight = 1920;

    // `due`: the seconds until the hook has work again (0: every frame, the default), so that
    // simulated time can skip the frames in between.
    int AddFrameHook(FrameHook where, std::function<void()> hook, std::function<double()> due = {});
    void RemoveFrameHook(int id);
    // Where the loop waits for the next frame.
    FrameGap& gap() { return gap_; }

    // How long, up to `limit`, the game can be stepped at once and miss nothing: 0 while anything
    // moves (an animation, a Moving component, a routine waiting for a frame, input, a scene
    // loading), else the seconds until the first invoke, timed wait or hook comes due.
    double QuietSeconds(double limit);

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // True while Step runs.
    bool stepping() const { return stepping_; }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Routines and invokes, as started through Component.
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    bool RoutineRunning(RoutineId id) const;
    void Invoke(Component& owner, std::string name, double first, double interval,
                std::function<void()> call);
    void CancelInvoke(const Component& owner, const std::string* name);
    bool IsInvoking(const Component& owner, const std::string& name) const;

    // Runs a call from the game, logging an exception instead of letting it through:
    // an exception ends the operation that threw it, and the frame goes on.
    template <class Call>
    static void Guarded(const char* what, Call&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogException(what, e);
        }
    }

    // Bookkeeping for objects; called by SceneObject and Component.
    void ComponentAttached(Component& component);
    bool building() const { return building_; }
    void BeginBuild() { ++building_; }
    void EndBuild(SceneObject& root);
    void ObjectDestroyed() { reapPending_ = true; }
    // A component went live or not, or moved, or was freed: the frame's lists are made again.
    void TreeChanged() { ++treeGeneration_; }

private:
    struct RunningRoutine;
    struct PendingInvoke;
    struct Hook {
        int id;
        FrameHook where;
        std::function<void()> call;
        std::function<double()> due;
    };

    static void LogException(const char* what, const std::exception& e);
    void RunHooks(FrameHook where);
    void ResumeRoutines(RoutinePhase phase);
    void RunInvokes();
    void CollectComponents();
    void Reap();

    static Engine* current_;

    std::filesystem::path dataFolder_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<PackedFiles> packedFiles_;
    std::unique_ptr<DataFiles> dataFiles_;
    Random random_;
    Time time_;
    WallClock clock_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Input> input_;
    int screenWidth_;
    int screenHeight_;
    bool sharedPicturesSeen_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    bool stepping_ = false;
    int building_ = 0;
    bool reapPending_ = false;

    std::vector<Hook> hooks_;
    FrameGap gap_;
    int nextHookId_ = 1;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<PendingInvoke> invokes_;
    // The live components in tree order and those of them that animate, kept while the tree
    // does not change.
    std::vector<Component*> frameComponents_;
    std::vector<std::pair<Component*, Animated*>> frameAnimated_;
    std::vector<std::pair<Component*, const Moving*>> frameMoving_;
    uint64_t treeGeneration_ = 1;
    uint64_t collectedGeneration_ = 0;
};

}  // namespace engine
