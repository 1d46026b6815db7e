#pragma once

#include "core/app/common_behaviour.h"
#include "gamemode/input/object_input.h"

namespace KVRT {

// The base of what can be touched on the play field. It ignores every event until a subclass says otherwise.
class ObjectInputBase : public CommonBehaviour,
                        public IObjectInputDown,
                        public IObjectInputUp,
                        public IObjectInputMove,
                        public IObjectInputNotHitMove,
                        public IObjectInputPressOutFocus {
public:
    // When it registers with the input manager, and leaves.
    enum class AddRemoveType { Custom, Awake_Destroy, OnEnable_OnDisable };

    // The node whose collider the finger has to hit.
    virtual Ref<Node> InputObject() const { return GetNode(); }
    void AddInputInterface();
    void RemoveInputInterface();

    bool ValidInputDown() const override { return false; }
    void InputDown(Vec2 pos) override {}
    bool ValidInputUp() const override { return false; }
    void InputUp() override {}
    bool ValidInputMove() const override { return false; }
    void InputMove(Vec2 pos) override {}
    bool ValidInputNotHitMove() const override { return false; }
    void InputNotHitMove(Vec2 pos) override {}
    bool ValidInputPressOutFocus() const override { return false; }
    void InputPressOutFocus() override {}

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    AddRemoveType _type = AddRemoveType::Custom;
};

} // namespace KVRT
