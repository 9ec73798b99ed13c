#include "engine/di/DiContainer.h"

#include <unordered_map>

#include "engine/Engine.h"
#include "engine/async/EngineService.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// The app-wide container and the scene contexts of one engine. Scene contexts end with their scene;
// whatever is left ends before the app's container.
struct Contexts {
    std::unique_ptr<DiContainer> app;
    std::unordered_map<const Scene*, std::unique_ptr<DiContainer>> scenes;
    std::unordered_map<const Scene*, Subscription> sceneEnds;  // each scene's unload ends its context

    ~Contexts() {
        for (auto& [scene, container] : scenes) container->Dispose();
        scenes.clear();
        if (app) app->Dispose();
    }
};

void EndSceneContext(const Scene* scene) {
    auto* contexts = EngineService<Contexts>::Find();
    if (!contexts) return;
    auto it = contexts->scenes.find(scene);
    if (it == contexts->scenes.end()) return;
    auto container = std::move(it->second);
    contexts->scenes.erase(it);
    contexts->sceneEnds.erase(scene);
    container->Dispose();
}
}  // namespace

DiContainer::DiContainer(DiContainer* parent, std::string name)
    : parent_(parent), name_(std::move(name)), signalBus_(parent ? &parent->signalBus_ : nullptr) {
    Bind<DiContainer>().FromInstance(*this);
    Bind<SignalBus>().FromInstance(signalBus_);
}

DiContainer::~DiContainer() {
    Dispose();
}

DiContainer& DiContainer::App() {
    auto& contexts = EngineService<Contexts>::Get();
    if (!contexts.app) {
        contexts.app = std::make_unique<DiContainer>(nullptr, "app");
        if (Engine* engine = Engine::CurrentOrNull()) {
            DiContainer* app = contexts.app.get();
            engine->PersistentScene().componentInitializer = [app](Component& c) { app->InjectComponent(c); };
        }
    }
    return *contexts.app;
}

DiContainer& DiContainer::CreateSceneContext(Scene& scene, std::initializer_list<Installer*> installers) {
    DiContainer& app = App();
    auto& contexts = EngineService<Contexts>::Get();
    auto& slot = contexts.scenes[&scene];
    if (slot) {
        Log::Error("DiContainer: scene '" + scene.name() + "' already has a context");
        return *slot;
    }
    slot = std::make_unique<DiContainer>(&app, "scene " + scene.name());
    DiContainer* context = slot.get();
    scene.componentInitializer = [context](Component& c) { context->InjectComponent(c); };
    // After the scene's objects are gone, so their OnDestroy still reaches live services.
    Scene* s = &scene;
    contexts.sceneEnds[s] = scene.OnUnloaded.Subscribe([s] {
        s->componentInitializer = nullptr;
        EndSceneContext(s);
    });
    for (Installer* installer : installers)
        if (installer) installer->InstallBindings(*context);
    context->CreateEagerServices();
    return *context;
}

DiContainer* DiContainer::SceneContext(const Scene& scene) {
    auto* contexts = EngineService<Contexts>::Find();
    if (!contexts) return nullptr;
    auto it = contexts->scenes.find(&scene);
    return it == contexts->scenes.end() ? nullptr : it->second.get();
}

detail::Binding& DiContainer::AddBinding(TypeId concrete, std::string concreteName) {
    auto binding = std::make_unique<detail::Binding>();
    binding->concrete = concrete;
    binding->concreteName = std::move(concreteName);
    bindings_.push_back(std::move(binding));
    return *bindings_.back();
}

void DiContainer::AddContract(detail::Binding& binding, TypeId contract, std::string contractName,
                              void* (*cast)(void*)) {
    binding.casts.emplace_back(contract, cast);
    auto [it, inserted] = byContract_.emplace(contract, &binding);
    if (!inserted) {
        // Re-binding replaces: the later binding wins, which lets a scene or a test override.
        if (it->second->concrete != TypeIdOf<DiContainer>() && it->second->concrete != TypeIdOf<SignalBus>())
            Log::Info("DiContainer " + name_ + ": '" + contractName + "' bound again; the new binding wins");
        it->second = &binding;
    }
}

detail::Binding* DiContainer::FindBinding(TypeId contract, DiContainer** owner) const {
    for (const DiContainer* c = this; c; c = c->parent_) {
        if (c->disposed_) continue;
        auto it = c->byContract_.find(contract);
        if (it != c->byContract_.end()) {
            if (owner) *owner = const_cast<DiContainer*>(c);
            return it->second;
        }
    }
    return nullptr;
}

void DiContainer::ReportMissing(const std::string& type, const std::string& requester,
                                const std::string& where) {
    std::string message = "DiContainer " + where + ": no binding for '" + type + "'";
    if (!requester.empty()) message += " (needed by '" + requester + "')";
    Log::Error(message);
}

void* DiContainer::ResolveRaw(TypeId contract, std::string (*contractName)(), const std::string* requester) {
    DiContainer* owner = nullptr;
    detail::Binding* binding = FindBinding(contract, &owner);
    if (!binding) {
        if (contractName) ReportMissing(contractName(), requester ? *requester : std::string(), name_);
        return nullptr;
    }
    return owner->Instance(*binding, contract);
}

void* DiContainer::Instance(detail::Binding& binding, TypeId contract) {
    auto cast = binding.Cast(contract);
    if (binding.single && binding.instance) return cast(binding.instance.get());
    if (binding.fromInstance) return nullptr;
    if (binding.creating) {
        Log::Error("DiContainer " + name_ + ": circular dependency while creating '" + binding.concreteName +
                   "'");
        return nullptr;
    }
    binding.creating = true;
    std::shared_ptr<void> object = binding.create(*this);
    binding.creating = false;
    if (!object) return nullptr;
    created_.push_back(Created{object, binding.dispose});
    if (binding.single) binding.instance = object;
    return cast(object.get());
}

void DiContainer::Install(Installer& installer) {
    installer.InstallBindings(*this);
    CreateEagerServices();
}

void DiContainer::CreateEagerServices() {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        detail::Binding& b = *bindings_[i];
        if (!b.eager || !b.single || b.instance || b.casts.empty()) continue;
        Instance(b, b.casts.front().first);
    }
}

void DiContainer::InjectComponent(Component& component) {
    if (auto* injectable = dynamic_cast<IInjectable*>(&component)) injectable->InjectFrom(*this);
}

void DiContainer::InjectHierarchy(SceneObject& object) {
    for (auto& c : object.components()) InjectComponent(*c);
    for (auto& child : object.children()) InjectHierarchy(*child);
}

SceneObject* DiContainer::Instantiate(const SceneObject& original, SceneObject* parent) {
    Scene* scene = parent ? parent->scene() : &Engine::Current().ActiveScene();
    // The copy's components are injected from this container, whichever context the scene has.
    auto previous = std::move(scene->componentInitializer);
    scene->componentInitializer = [this](Component& c) { InjectComponent(c); };
    SceneObject* copy = SceneObject::Instantiate(original, parent);
    scene->componentInitializer = std::move(previous);
    return copy;
}

void DiContainer::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    for (auto& b : bindings_)
        if (!b->fromInstance) b->instance.reset();
    // Reverse creation order: what was made last (and may use what came before) goes first.
    while (!created_.empty()) {
        Created entry = std::move(created_.back());
        created_.pop_back();
        if (entry.dispose) entry.dispose(entry.object.get());
        entry.object.reset();
    }
}

}  // namespace engine
