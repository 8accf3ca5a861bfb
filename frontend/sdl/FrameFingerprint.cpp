/*
 * Hashes the state that decides how scenes and canvases look into one 64-bit number, so that two
 * frames can be compared without drawing them. Of takes the values that affect the whole screen
 * first, then walks the loaded scenes and the enabled canvases; OfObject covers one object without
 * its children. The order of the walk counts as well as the values. Where a drawn thing cannot be
 * described by its fields, false travels up through AddObject and AddUI, and the caller gets no
 * number at all.
 */
#include "frontend/sdl/FrameFingerprint.h"

#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycast.h"
#include "extensions/UI/RawImage.h"
#include "frontend/sdl/UIDrawTable.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimatorHolder.h"

namespace catnook::frontend {

void FrameFingerprint::Add(const void* bytes, std::size_t size) {
    // FNV-1a over the bytes.
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        digest_ ^= p[i];
        // The product overflows by design: unsigned arithmetic wraps, which keeps the digest at 64
        // bits.
        digest_ *= 1099511628211ull;
    }
}

std::optional<std::uint64_t> FrameFingerprint::Of(const engine::SceneManager& scenes) {
    FrameFingerprint print(14695981039346656037ull);
    print.Add(engine::Screen::width());
    print.Add(engine::Screen::height());
    // Every label is laid out again at a new text scale.
    print.Add(engine::Label::TextScale());
    // A button under a held pointer is drawn pressed.
    print.Add(glm::vec2(engine::Input::mousePosition()));
    print.Add(engine::Input::GetMouseButton());
    for (const engine::Scene* scene : scenes.loadedScenes()) print.AddWorld(*scene);
    for (const engine::Canvas* canvas : engine::Canvas::Enabled()) {
        // Addresses serve as identity here and below, so fingerprints can be compared only within
        // one run of the program.
        print.Add(canvas);
        print.Add(canvas->sortingOrder);
        print.Add(canvas->overrideSorting);
        if (!print.AddUI(canvas->gameObject())) return std::nullopt;
    }
    return print.digest_;
}

void FrameFingerprint::AddWorld(const engine::Scene& scene) {
    Add(&scene);
    for (auto* root : scene.GetRootGameObjects()) {
        if (auto* camera = root->GetComponentInChildren<engine::Camera>()) {
            Add(camera);
            Add(camera->isActiveAndEnabled());
            Add(camera->transform().position());
            Add(camera->orthographicSize);
        }
        for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>()) {
            // A renderer that is switched off adds nothing, so switching it changes the number
            // through its missing entry.
            if (!r->isActiveAndEnabled()) continue;
            const auto& t = r->gameObject().transform();
            Add(r);
            Add(t.position());
            Add(t.rotation());
            Add(t.lossyScale());
            Add(r->sortingOrder);
            Add(r->art.data(), r->art.size());
            if (r->HasOwnMaterial())
                Add(r->material().GetColor("_Color"));
            else if (r->sharedMaterial)
                Add(r->sharedMaterial->GetColor("_Color"));
        }
        // A new play starts a burst.
        for (auto* system : root->GetComponentsInChildren<engine::ParticleSystem>()) {
            Add(system);
            Add(system->playCount());
        }
    }
}

std::optional<std::uint64_t> FrameFingerprint::OfObject(const engine::GameObject& object) {
    FrameFingerprint print(14695981039346656037ull);
    // With scrolling left out, a pattern that only moves keeps the same number; its size, colour
    // and name still count.
    print.withScroll_ = false;
    if (!print.AddObject(object, engine::CanvasGroup::EffectiveFor(object).alpha)) return std::nullopt;
    return print.digest_;
}

bool FrameFingerprint::AddUI(const engine::GameObject& object) {
    // An inactive object is left out with its whole subtree, and that counts as success, not as
    // something that cannot be described.
    if (!object.activeInHierarchy()) return true;
    const float alpha = engine::CanvasGroup::EffectiveFor(object).alpha;
    if (!AddObject(object, alpha)) return false;
    // The object's address and its alpha are already in the number. Changes below a fully
    // transparent object do not alter it until the object fades in.
    if (alpha <= 0) return true;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (!AddUI(object.GetChild(i))) return false;
    return true;
}

bool FrameFingerprint::AddObject(const engine::GameObject& object, float alpha) {
    Add(&object);
    Add(alpha);
    if (alpha <= 0) return true;
    const engine::Rect rect = engine::UIRaycast::ScreenRect(object);
    Add(rect.x);
    Add(rect.y);
    Add(rect.width);
    Add(rect.height);
    if (const auto* layout = object.rectTransform()) Add(layout->localRotation);
    for (const auto& component : object.components()) {
        // Components the draw table does not know are passed over, so they neither change the
        // number nor make it fail.
        if (!UIDrawTable::Find(*component)) continue;
        Add(component->enabled());
        if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
            Add(image->sprite.data(), image->sprite.size());
            Add(image->type);
            Add(image->border);
            Add(image->material.get());
            Add(image->color);
            Add(image->fillAmount());
            if (const auto* button = object.GetComponent<engine::Button>()) Add(button->IsInteractable());
        } else if (const auto* label = dynamic_cast<const engine::Label*>(component.get())) {
            const auto* holder =
                object.GetComponent<Features::SimpleAnimation::TextAddon::TextAnimatorHolder>();
            // A label with a current animator gives up the whole fingerprint, as the animator's
            // progress is not among the fields added here.
            if (holder && holder->CurrentAnimator()) return false;
            Add(label->Shown().data(), label->Shown().size());
            Add(label->color);
            const engine::TextStyle& style = label->Style();
            Add(style.fontSize);
            Add(style.autoSize);
            Add(style.shrinkToFit);
            Add(style.minFontSize);
            Add(style.maxFontSize);
            Add(style.alignment);
            Add(style.verticalAlignment);
            Add(style.wrap);
        } else if (const auto* raw = dynamic_cast<const extensions::RawImage*>(component.get())) {
            Add(raw->pattern.data(), raw->pattern.size());
            // A scrolling pattern looks the same until it has moved by a whole pixel.
            const engine::Rect& uv = raw->uvRect;
            // The sizes are divisors, so they must be positive. The rect's width over uv.width is
            // the width of one whole pattern in pixels: a rect of 200 with uv.width 2 gives 100,
            // so uv.x 0.101 and 0.104 both round to 10, and 0.106 gives 11.
            if (withScroll_ && uv.width > 0 && uv.height > 0) {
                Add(std::lround(uv.x * rect.width / uv.width));
                Add(std::lround(uv.y * rect.height / uv.height));
            }
            Add(uv.width);
            Add(uv.height);
            Add(raw->color);
        } else {
            // The draw table knows this component but no branch above describes it. A new drawable
            // type needs its own branch, or every frame that shows it goes without a fingerprint.
            return false;
        }
    }
    // Stands after the loop, so a mask counts even on an object that draws nothing itself.
    if (const auto* mask = object.GetComponent<engine::RectMask>()) Add(mask->enabled());
    return true;
}

}  // namespace catnook::frontend
