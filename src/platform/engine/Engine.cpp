/*
 * Runs the game frame by frame: Step advances the clocks, then drives scenes, input, hooks,
 * components, invokes and routines in a fixed order. Calls into game code go through Guarded or a
 * routine's own failure flag, so one failing call does not end the frame. Game code may add, stop
 * or destroy things while a list is being walked; entries are therefore only marked, and removed
 * at the end of a pass or frame. The per-frame component lists are cached and rebuilt when the
 * tree generation changes.
 */
#include "platform/engine/Engine.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

#include "platform/engine/Animated.h"
#include "platform/engine/Component.h"
#include "platform/engine/RoutineContext.h"
#include "platform/engine/SceneObject.h"
#include "platform/files/DataFiles.h"
#include "platform/files/PackedFiles.h"
#include "platform/store/Store.h"

namespace engine {

Engine* Engine::current_ = nullptr;

// One started routine. top is the outermost coroutine, whose frame the engine must destroy;
// frame.waiting is the handle to resume next. Held through unique_ptr, so its address stays put
// while routines_ grows, which the active RoutineContext::Scope relies on.
struct Engine::RunningRoutine {
    RoutineId id;
    Component* owner;
    Routine::Handle top;
    RoutineContext::Frame frame;
    bool dead = false;
};

// due is in scaled game time, so invokes slow down with timeScale and stand still at 0.
struct Engine::PendingInvoke {
    const Component* owner;
    std::string name;
    double due;
    double interval;  // below 0: once
    std::function<void()> call;
    bool cancelled = false;
};

namespace {
uint32_t SeedFromClock() {
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

// The data folder must exist before the store opens its database in it, hence the services built
// in the body. current_ is set before the scene manager and input are made, so Engine::Get works
// from there on.
Engine::Engine(EngineConfig config)
    : dataFolder_(std::move(config.dataFolder)),
      device_(config.device ? std::move(config.device) : Device::ThisPlatform()),
      random_(config.randomSeed ? config.randomSeed : SeedFromClock()),
      screenWidth_(config.screenWidth),
      screenHeight_(config.screenHeight),
      sharedPicturesSeen_(config.sharedPicturesSeen) {
    if (current_) throw std::logic_error("only one engine may run at a time");
    std::filesystem::create_directories(dataFolder_);
    store_ = std::make_unique<Store>(dataFolder_ / "store.sqlite3");
    packedFiles_ = std::make_unique<PackedFiles>(config.packedRoot);
    dataFiles_ = std::make_unique<DataFiles>(dataFolder_);
    current_ = this;
    scenes_ = std::make_unique<SceneManager>(*this);
    input_ = std::make_unique<Input>(*this);
}

// Afterwards scenes_ is null, so Step and scenes() must not be used. A second call, as the
// destructor makes, does nothing.
void Engine::DestroyAllObjects() {
    scenes_.reset();  // destroys every object, running OnDisable and OnDestroy
}

// Objects go first, while routines_ and invokes_ can still take their stop and cancel calls.
// Coroutines left suspended are then destroyed by hand, because a coroutine handle does not free
// its frame.
Engine::~Engine() {
    DestroyAllObjects();
    for (auto& r : routines_)
        if (r->top) r->top.destroy();
    routines_.clear();
    current_ = nullptr;
}

Engine& Engine::Get() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}

bool Engine::Exists() {
    return current_ != nullptr;
}

void Engine::ReplaceDataFiles(std::unique_ptr<DataFiles> files) {
    if (files) dataFiles_ = std::move(files);
}

// At least 1 pixel each way, since canvasRect divides by the height and by the aspect.
void Engine::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

Rect Engine::canvasRect() const {
    // The width matched on screens as tall as the reference or taller, the extra height given to the
    // layout; the height matched on wider screens, the extra width given to the layout.
    const float aspect = static_cast<float>(screenWidth_) / static_cast<float>(screenHeight_);
    // 1080x2400 has aspect 0.45 and gives 1080 by 2400. 1920x1080 has aspect 1.78 and gives about
    // 3413 by 1920.
    return {0, 0, std::max(referenceWidth, referenceHeight * aspect),
            std::max(referenceHeight, referenceWidth / aspect)};
}

void Engine::LogException(const char* what, const std::exception& e) {
    spdlog::error("{} ended by an exception: {}", what, e.what());
}

int Engine::AddFrameHook(FrameHook where, std::function<void()> hook, std::function<double()> due) {
    hooks_.push_back({nextHookId_, where, std::move(hook), std::move(due)});
    return nextHookId_++;
}

void Engine::RemoveFrameHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FrameHook where) {
    // Walked by index because a hook may add hooks and make the vector reallocate. One added for
    // the same place runs in this same pass.
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].where == where) {
            auto call = hooks_[i].call;  // a hook may remove itself
            Guarded("frame hook", call);
        }
}

// Outside a build, Awake runs at once, even on an inactive object. enabled_ is read after Awake,
// so a component that disables itself there gets no OnEnable.
void Engine::ComponentAttached(Component& component) {
    if (building_) return;  // woken by EndBuild
    component.awoken_ = true;
    Guarded("Awake", [&component] { component.Awake(); });
    if (component.enabled_ && component.object().activeInHierarchy()) component.RunEnable();
}

namespace {
void CollectAll(SceneObject& object, std::vector<Component*>& out) {
    for (const auto& c : object.components()) out.push_back(c.get());
    for (const auto& child : object.children()) CollectAll(*child, out);
}
}  // namespace

// Builds nest, and only the outermost EndBuild wakes anything. Every Awake runs before the first
// OnEnable of this pass, so OnEnable can rely on the other built components having awoken.
void Engine::EndBuild(SceneObject& root) {
    if (building_ > 0) --building_;
    if (building_) return;
    std::vector<Component*> built;
    CollectAll(root, built);
    // Objects the builder kept alive have left the scene's tree already.
    CollectAll(scenes_->keepAliveRoot(), built);
    for (Component* c : built) {
        if (c->awoken_ || c->destroyed_) continue;
        c->awoken_ = true;
        Guarded("Awake", [c] { c->Awake(); });
    }
    for (Component* c : built)
        if (!c->destroyed_ && c->enabled_ && c->object().activeInHierarchy()) c->RunEnable();
}

// Starts from limit and lowers it to the nearest due time, returning 0 as soon as something needs
// every frame. A hook without a due function counts as 0.
double Engine::QuietSeconds(double limit) {
    if (scenes_->loading() || input_->HasPending()) return 0;
    double quiet = limit;
    for (const Hook& hook : hooks_) quiet = std::min(quiet, hook.due ? hook.due() : 0.0);
    CollectComponents();
    for (auto [c, animated] : frameAnimated_)
        if (c->IsActiveAndEnabled() && !animated->AtRest()) return 0;
    for (auto [c, moving] : frameMoving_)
        if (c->IsActiveAndEnabled() && moving->InMotion()) return 0;
    const double scale = time_.timeScale_;
    // Turns a game-time deadline into real seconds: at time 10 with scale 0.5, a deadline of 11 is
    // 2 s away. With the scale at 0 it never comes, and infinity leaves the minimum unchanged.
    auto untilScaled = [&](double until) {
        return scale > 0 ? (until - time_.time_) / scale : std::numeric_limits<double>::infinity();
    };
    for (const auto& r : routines_) {
        if (r->dead || !r->frame.waiting) continue;
        const RoutineWait& wait = r->frame.waiting.promise().wait;
        if (!wait.ready) return 0;  // a routine that moves something each frame
        // A negative until marks a wait on a condition alone, which sets no deadline.
        if (wait.until >= 0)
            quiet =
                std::min(quiet, wait.unscaled ? wait.until - time_.unscaledTime_ : untilScaled(wait.until));
    }
    for (const PendingInvoke& invoke : invokes_)
        if (!invoke.cancelled) quiet = std::min(quiet, untilScaled(invoke.due));
    // Something already overdue gives a negative distance, which becomes 0.
    return std::max(0.0, quiet);
}

void Engine::SendApplicationPause(bool paused) {
    // The store resumes before the components hear of it, and on pausing it is marked only after
    // them, so their own changes are included.
    if (!paused) store_->Resumed();
    CollectComponents();
    for (Component* c : frameComponents_)
        if (c->IsActiveAndEnabled())
            Guarded("OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    // A paused game may never run again: what it changed is saved, and the file marked as left
    // cleanly.
    if (paused) store_->MarkLeftCleanly();
}

void Engine::SendApplicationFocus(bool focused) {
    CollectComponents();
    for (Component* c : frameComponents_)
        if (c->IsActiveAndEnabled())
            Guarded("OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
}

namespace {
// An inactive or destroyed object hides its whole subtree. Parents come before children, which
// sets the call order within a frame.
void CollectLive(const SceneObject& object, std::vector<Component*>& out) {
    if (!object.activeSelf() || object.destroyed()) return;
    for (const auto& c : object.components())
        if (c->IsActiveAndEnabled()) out.push_back(c.get());
    for (const auto& child : object.children()) CollectLive(*child, out);
}
}  // namespace

// The generations start at 1 and 0, so the first call always collects. The casts to Animated and
// Moving are done here once per tree change instead of every frame.
void Engine::CollectComponents() {
    if (collectedGeneration_ == treeGeneration_) return;
    collectedGeneration_ = treeGeneration_;
    frameComponents_.clear();
    for (SceneObject* root : scenes_->Roots()) CollectLive(*root, frameComponents_);
    frameAnimated_.clear();
    frameMoving_.clear();
    for (Component* c : frameComponents_) {
        if (auto* animated = dynamic_cast<Animated*>(c)) frameAnimated_.emplace_back(c, animated);
        if (auto* moving = dynamic_cast<const Moving*>(c)) frameMoving_.emplace_back(c, moving);
    }
}

// Negative time counts as 0. The wall clock and unscaled time take the full delta, while time_ and
// everything driven by deltaTime_ take the scaled one.
void Engine::Step(double deltaSeconds) {
    deltaSeconds = std::max(0.0, deltaSeconds);
    time_.unscaledDeltaTime_ = deltaSeconds;
    time_.unscaledTime_ += deltaSeconds;
    clock_.Advance(deltaSeconds);
    time_.deltaTime_ = deltaSeconds * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    ++time_.frameCount_;
    stepping_ = true;

    scenes_->Advance();
    input_->Dispatch();
    RunHooks(FrameHook::BeforeUpdate);

    // Step collects once, so a component that goes live later in this frame is not in the lists
    // and gets its Start in the next.
    CollectComponents();
    for (Component* c : frameComponents_)
        if (c->IsActiveAndEnabled() && !c->started_) {
            // Set before the call, so a Start that throws is not repeated. The later loops check
            // started_ because a component disabled before its turn here may be live again by
            // then.
            c->started_ = true;
            Guarded("Start", [c] { c->Start(); });
        }

    // The remainder carries over: with 0.02 s steps, a frame of 0.05 s runs two and leaves 0.01 s
    // for the next. A short frame may run none.
    fixedAccumulator_ += time_.deltaTime_;
    while (fixedAccumulator_ >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        time_.fixedTime_ += Time::fixedDeltaTime;
        for (Component* c : frameComponents_)
            if (c->IsActiveAndEnabled() && c->started_) Guarded("FixedUpdate", [c] { c->FixedUpdate(); });
    }
    for (Component* c : frameComponents_)
        if (c->IsActiveAndEnabled() && c->started_) Guarded("Update", [c] { c->Update(); });

    RunInvokes();
    ResumeRoutines(RoutinePhase::Update);

    for (const auto& [c, animated] : frameAnimated_)
        if (c->IsActiveAndEnabled())
            Guarded("animation", [a = animated, this] { a->Animate(time_.deltaTime_); });
    for (Component* c : frameComponents_)
        if (c->IsActiveAndEnabled() && c->started_) Guarded("LateUpdate", [c] { c->LateUpdate(); });

    ResumeRoutines(RoutinePhase::EndOfFrame);
    RunHooks(FrameHook::AfterFrame);
    // Freed last, because the loops above hold raw pointers to components.
    Reap();
    stepping_ = false;
}

// Release hands the coroutine over, so each path from here must destroy it or store it. Returns 0
// when nothing was started; real ids begin at 1.
RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    if (owner.destroyed_ || !owner.live_) {
        spdlog::warn("routine not started: its owner on {} is inactive", owner.object().Path());
        handle.destroy();
        return 0;
    }
    auto running =
        std::make_unique<RunningRoutine>(RunningRoutine{nextRoutineId_++, &owner, handle, {}, false});
    running->frame.waiting = handle;
    RunningRoutine& r = *running;
    // Listed before its first run, so a StopRoutines call made from inside it finds it.
    routines_.push_back(std::move(running));
    RoutineId id = r.id;
    {
        RoutineContext::Scope scope(r.frame);
        // Cleared before resuming, so a handle found here afterwards was set during this run.
        r.frame.waiting = {};
        handle.resume();
    }
    // The routines list may have grown while it ran; find it again by id.
    for (auto& entry : routines_)
        if (entry->id == id && (entry->frame.failed || entry->top.promise().finished)) entry->dead = true;
    return id;
}

// Marks only. The routine may be stopping itself, and destroying a coroutine while it executes is
// undefined behaviour.
void Engine::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r->id == id) r->dead = true;
}

void Engine::StopRoutines(const Component& owner) {
    for (auto& r : routines_)
        if (r->owner == &owner) r->dead = true;
}

bool Engine::RoutineRunning(RoutineId id) const {
    for (const auto& r : routines_)
        if (r->id == id) return !r->dead;
    return false;
}

// Resumes the routines whose wait belongs to this phase, has reached its frame and whose
// condition, if there is one, holds. The count is taken first, so routines started during the pass
// wait for a later one; nothing is erased until the end, so indices stay valid.
void Engine::ResumeRoutines(RoutinePhase phase) {
    size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        RunningRoutine* r = routines_[i].get();
        if (r->dead || !r->frame.waiting) continue;
        RoutineWait& wait = r->frame.waiting.promise().wait;
        if (wait.phase != phase || time_.frameCount_ < wait.notBeforeFrame) continue;
        if (wait.ready && !wait.ready()) continue;
        Routine::Handle next = r->frame.waiting;
        r->frame.waiting = {};
        {
            RoutineContext::Scope scope(r->frame);
            next.resume();
        }
        r = routines_[i].get();  // the vector may have moved
        if (r->frame.failed || r->top.promise().finished) r->dead = true;
    }
    // No listed routine is executing at this point, so the dead ones can be destroyed, including
    // those stopped elsewhere since the last pass.
    for (auto& r : routines_)
        if (r->dead && r->top) {
            r->top.destroy();
            r->top = {};
        }
    std::erase_if(routines_, [](const auto& r) { return r->dead; });
}

void Engine::Invoke(Component& owner, std::string name, double first, double interval,
                    std::function<void()> call) {
    invokes_.push_back(
        {&owner, std::move(name), time_.time_ + std::max(0.0, first), interval, std::move(call)});
}

// A null name cancels everything the owner has pending. Entries are marked, not erased, because
// RunInvokes may be walking the list.
void Engine::CancelInvoke(const Component& owner, const std::string* name) {
    for (auto& i : invokes_)
        if (i.owner == &owner && (!name || i.name == *name)) i.cancelled = true;
}

bool Engine::IsInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& i) {
        return i.owner == &owner && i.name == name && !i.cancelled;
    });
}

// Invokes added by a call wait for the next frame, as the count is fixed beforehand.
void Engine::RunInvokes() {
    size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled || invokes_[i].due > time_.time_) continue;
        // Copied because the call may add invokes, and a reallocation would destroy the function
        // while it runs.
        auto call = invokes_[i].call;
        if (invokes_[i].interval >= 0) {
            // Counted from the previous due time, so lateness does not add up: due 1.0 with
            // interval 0.5, run at 1.2, is next due at 1.5. Each entry runs at most once a frame,
            // and the tiny minimum keeps an interval of 0 moving.
            invokes_[i].due += std::max(invokes_[i].interval, 1e-6);
        } else {
            // Marked before the call, so IsInvoking is already false inside it unless the call
            // schedules the name again.
            invokes_[i].cancelled = true;
        }
        Guarded("invoke", call);
    }
    std::erase_if(invokes_, [](const PendingInvoke& i) { return i.cancelled; });
}

void Engine::Reap() {
    if (!reapPending_) return;
    // Cleared first, so a destruction requested while reaping is kept for the next frame.
    // TreeChanged then makes the cached lists drop their pointers to freed components.
    reapPending_ = false;
    for (SceneObject* root : scenes_->Roots()) root->Reap();
    TreeChanged();
}

}  // namespace engine
