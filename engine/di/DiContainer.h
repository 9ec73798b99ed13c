#pragma once
// Dependency injection: containers of bindings keyed by type, with a parent chain (the app-wide
// container, then one per loaded scene).
//
//   class LevelInstaller : public Installer {
//       void InstallBindings(DiContainer& c) override {
//           c.Bind<WrongTapLogic>().AsSingle();
//           c.BindInterfacesAndSelfTo<CollectableObjectsList,
//           ICollectableObjectsList>().AsSingle().NonLazy(); c.BindInterfacesTo<LevelCompletionHandler,
//           ILevelCompletionHandler>().AsSingle(); c.Bind<EndLevelReward>().AsSingle().WithArguments(80);
//       }
//   };
//   DiContainer::CreateSceneContext(scene, {&levelInstaller});   // first thing a scene builder does
//
// A service made by the container is default-constructed (or with WithArguments), then receives its
// own dependencies through its `Construct(...)` method when it has one, like components do. What a
// container made is disposed (IDisposable::Dispose, then destroyed) in reverse creation order when it
// ends; a scene's container ends after the scene's objects were destroyed.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/IDisposable.h"
#include "engine/di/Installer.h"
#include "engine/di/Optional.h"
#include "engine/di/SignalBus.h"
#include "engine/di/TypeId.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Component;
class SceneObject;
class Scene;
class DiContainer;

// Implemented by components that receive services; the container calls it before Awake. Derive
// from Injectable<Self> (engine/di/Injectable.h) rather than implementing it by hand.
class IInjectable {
  public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(DiContainer& container) = 0;
};

namespace detail {
struct Binding {
    TypeId concrete = nullptr;
    std::string concreteName;
    bool single = true;
    bool eager = false;
    bool fromInstance = false;
    bool creating = false;
    std::function<std::shared_ptr<void>(DiContainer&)> create;
    void (*dispose)(void*) = nullptr;
    std::shared_ptr<void> instance;
    std::vector<std::pair<TypeId, void* (*)(void*)>> casts;
    void* (*Cast(TypeId contract) const)(void*) {
        for (auto& [id, cast] : casts)
            if (id == contract) return cast;
        return nullptr;
    }
};

template <typename P>
struct InjectArg;
template <typename U>
struct InjectArg<U&> {
    using Service = std::remove_const_t<U>;
    using Stored = Service*;
    static constexpr bool required = true;
    static U& Pass(Stored p) { return *p; }
};
template <typename U>
struct InjectArg<U*> {
    using Service = std::remove_const_t<U>;
    using Stored = Service*;
    static constexpr bool required = true;
    static U* Pass(Stored p) { return p; }
};
template <typename U>
struct InjectArg<Optional<U>> {
    using Service = std::remove_const_t<U>;
    using Stored = Service*;
    static constexpr bool required = false;
    static Optional<U> Pass(Stored p) { return Optional<U>(p); }
};
template <typename U>
struct InjectArg<const Optional<U>&> : InjectArg<Optional<U>> {};

template <typename M>
struct ConstructTraits;
template <typename C, typename... A>
struct ConstructTraits<void (C::*)(A...)> {
    using Args = std::tuple<A...>;
};
template <typename T>
concept HasConstruct = requires {
    &T::Construct;
};
}  // namespace detail

template <typename T, typename... Contracts>
class BindingBuilder;

class DiContainer {
  public:
    explicit DiContainer(DiContainer* parent = nullptr, std::string name = "container");
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // ---- contexts
    // The app-wide container: lives as long as the engine; components of the persistent scene are
    // injected from it.
    static DiContainer& App();
    // A container for the scene, child of the app's: injects every component added to the scene's
    // objects from now on, and is disposed when the scene has unloaded. Runs the installers.
    static DiContainer& CreateSceneContext(Scene& scene, std::initializer_list<Installer*> installers = {});
    static DiContainer* SceneContext(const Scene& scene);

    const std::string& name() const { return name_; }
    DiContainer* parent() const { return parent_; }

    // ---- bindings
    // Under T itself.
    template <typename T>
    BindingBuilder<T, T> Bind();
    // T under the listed interfaces only.
    template <typename T, typename... Interfaces>
    BindingBuilder<T, Interfaces...> BindInterfacesTo();
    // T under itself and the listed interfaces.
    template <typename T, typename... Interfaces>
    BindingBuilder<T, T, Interfaces...> BindInterfacesAndSelfTo();
    template <typename S>
    void DeclareSignal() {
        signalBus_.DeclareSignal<S>();
    }

    // Runs the installer, then makes the eager (NonLazy) single services bound so far.
    void Install(Installer& installer);
    template <typename I, typename... Args>
    void Install(Args&&... args) {
        I installer(std::forward<Args>(args)...);
        Install(installer);
    }
    void CreateEagerServices();

    // ---- resolution (this container first, then its parents)
    // Null, with an error naming the type, when nothing is bound.
    template <typename T>
    T* Resolve() {
        return static_cast<T*>(ResolveRaw(
            TypeIdOf<T>(), [] { return TypeNameOf<T>(); }, nullptr));
    }
    // Null, silently, when nothing is bound.
    template <typename T>
    T* TryResolve() {
        return static_cast<T*>(ResolveRaw(TypeIdOf<T>(), nullptr, nullptr));
    }
    template <typename T>
    bool HasBinding() const {
        return FindBinding(TypeIdOf<T>()) != nullptr;
    }

    // ---- injection
    // Calls `object.Construct(...)` with resolved arguments; when a required one is missing, logs an
    // error per missing service and does not call it. False when it was not called.
    template <typename T>
    bool Inject(T& object);
    // Injects an IInjectable component; other components are left alone.
    void InjectComponent(Component& component);
    // Every component of the object and its descendants.
    void InjectHierarchy(SceneObject& object);
    // Copies the template hierarchy (SceneObject::Instantiate) injecting every component of the copy
    // from this container before any Awake.
    SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // The same for the template's object; returns the copy's component of type C.
    template <typename C>
    C* InstantiateComponent(const C& original, SceneObject* parent = nullptr);

    SignalBus& signalBus() { return signalBus_; }

    // Disposes what this container made, in reverse creation order; then nothing resolves from it.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    // ---- used by BindingBuilder
    detail::Binding& AddBinding(TypeId concrete, std::string concreteName);
    void AddContract(detail::Binding& binding, TypeId contract, std::string contractName,
                     void* (*cast)(void*));

  private:
    detail::Binding* FindBinding(TypeId contract, DiContainer** owner = nullptr) const;
    void* ResolveRaw(TypeId contract, std::string (*contractName)(), const std::string* requester);
    void* Instance(detail::Binding& binding, TypeId contract);
    static void ReportMissing(const std::string& type, const std::string& requester,
                              const std::string& where);

    template <typename T, typename Tuple, std::size_t... I>
    bool CallConstruct(T& object, std::index_sequence<I...>);

    struct Created {
        std::shared_ptr<void> object;
        void (*dispose)(void*);
    };
    DiContainer* parent_;
    std::string name_;
    SignalBus signalBus_;
    std::vector<std::unique_ptr<detail::Binding>> bindings_;
    std::unordered_map<TypeId, detail::Binding*> byContract_;
    std::vector<Created> created_;
    bool disposed_ = false;
};

template <typename T, typename... Contracts>
class BindingBuilder {
  public:
    BindingBuilder(DiContainer& container, detail::Binding& binding)
        : container_(container), binding_(binding) {
        binding_.casts.clear();
        (container_.AddContract(binding_, TypeIdOf<Contracts>(), TypeNameOf<Contracts>(), &CastTo<Contracts>),
         ...);
        if constexpr (std::is_base_of_v<IDisposable, T>)
            binding_.dispose = [](void* p) { static_cast<T*>(p)->Dispose(); };
        else
            binding_.dispose = nullptr;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            binding_.create = [](DiContainer& c) -> std::shared_ptr<void> {
                auto object = std::make_shared<T>();
                if (!c.Inject(*object)) return nullptr;  // missing dependencies: not made at all
                return object;
            };
        } else {
            binding_.create = [](DiContainer&) -> std::shared_ptr<void> {
                Log::Error("DiContainer: '" + TypeNameOf<T>() +
                           "' cannot be constructed here; bind it To<> a concrete type, FromInstance, "
                           "FromFactory or WithArguments");
                return nullptr;
            };
        }
    }

    // For Bind<IService>().To<Service>().
    template <typename U>
    BindingBuilder<U, Contracts...> To() {
        static_assert((std::is_base_of_v<Contracts, U> && ...), "To<U>: U must derive from the bound types");
        binding_.concrete = TypeIdOf<U>();
        binding_.concreteName = TypeNameOf<U>();
        return BindingBuilder<U, Contracts...>(container_, binding_);
    }

    BindingBuilder& AsSingle() {
        binding_.single = true;
        return *this;
    }
    BindingBuilder& AsTransient() {
        binding_.single = false;
        return *this;
    }
    // Made when the installers have run rather than on first use.
    BindingBuilder& NonLazy() {
        binding_.eager = true;
        return *this;
    }
    BindingBuilder& Lazy() {
        binding_.eager = false;
        return *this;
    }
    // An object owned elsewhere: not injected, not disposed.
    BindingBuilder& FromInstance(T& instance) {
        binding_.fromInstance = true;
        binding_.single = true;
        binding_.instance = std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(&instance));
        return *this;
    }
    BindingBuilder& FromInstance(std::shared_ptr<T> instance) {
        binding_.fromInstance = true;
        binding_.single = true;
        binding_.instance = std::static_pointer_cast<void>(std::move(instance));
        return *this;
    }
    // The factory makes the object (not injected); the container owns and disposes it.
    BindingBuilder& FromFactory(std::function<std::shared_ptr<T>(DiContainer&)> factory) {
        binding_.create = [f = std::move(factory)](DiContainer& c) -> std::shared_ptr<void> { return f(c); };
        return *this;
    }
    // Constructs T with these arguments, then injects its Construct method.
    template <typename... A>
    BindingBuilder& WithArguments(A... args) {
        binding_.create = [=](DiContainer& c) -> std::shared_ptr<void> {
            auto object = std::make_shared<T>(args...);
            if (!c.Inject(*object)) return nullptr;
            return object;
        };
        return *this;
    }

  private:
    template <typename C>
    static void* CastTo(void* p) {
        return static_cast<void*>(static_cast<C*>(static_cast<T*>(p)));
    }
    DiContainer& container_;
    detail::Binding& binding_;
};

template <typename T>
BindingBuilder<T, T> DiContainer::Bind() {
    return BindingBuilder<T, T>(*this, AddBinding(TypeIdOf<T>(), TypeNameOf<T>()));
}
template <typename T, typename... Interfaces>
BindingBuilder<T, Interfaces...> DiContainer::BindInterfacesTo() {
    return BindingBuilder<T, Interfaces...>(*this, AddBinding(TypeIdOf<T>(), TypeNameOf<T>()));
}
template <typename T, typename... Interfaces>
BindingBuilder<T, T, Interfaces...> DiContainer::BindInterfacesAndSelfTo() {
    return BindingBuilder<T, T, Interfaces...>(*this, AddBinding(TypeIdOf<T>(), TypeNameOf<T>()));
}

template <typename T, typename Tuple, std::size_t... I>
bool DiContainer::CallConstruct(T& object, std::index_sequence<I...>) {
    const std::string requester = TypeNameOf<T>();
    bool ok = true;
    auto resolveOne = [&](auto tag) {
        using Arg = typename decltype(tag)::type;
        using Service = typename Arg::Service;
        void* raw = ResolveRaw(TypeIdOf<Service>(),
                               Arg::required ? +[] { return TypeNameOf<Service>(); } : nullptr, &requester);
        if (Arg::required && !raw) ok = false;
        return static_cast<Service*>(raw);
    };
    std::tuple<typename detail::InjectArg<std::tuple_element_t<I, Tuple>>::Stored...> stored{
        resolveOne(std::type_identity<detail::InjectArg<std::tuple_element_t<I, Tuple>>>{})...};
    if (!ok) return false;
    object.Construct(detail::InjectArg<std::tuple_element_t<I, Tuple>>::Pass(std::get<I>(stored))...);
    return true;
}

template <typename T>
bool DiContainer::Inject(T& object) {
    if constexpr (detail::HasConstruct<T>) {
        using Args = typename detail::ConstructTraits<decltype(&T::Construct)>::Args;
        return CallConstruct<T, Args>(object, std::make_index_sequence<std::tuple_size_v<Args>>{});
    } else {
        return true;
    }
}

template <typename C>
C* DiContainer::InstantiateComponent(const C& original, SceneObject* parent) {
    SceneObject* copy = Instantiate(original.gameObject(), parent);
    return copy ? copy->template GetComponent<C>() : nullptr;
}

}  // namespace engine
