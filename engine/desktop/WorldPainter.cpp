/*
 * Paints the world's sprites, trails, particles and texts as one sorted sequence. Paint gathers
 * what lies near the camera's view into items_, sorts it by layer, order and group, then sends
 * each item to the painter for its kind. Shapes collect in the batch and sprite labels in labels_;
 * both are emptied before the sorting moves on to another layer or order, the batch first so that
 * labels land on top. The camera, pixel height and scale kept as members are set at the start of
 * Paint, and the other painters rely on them.
 */
#include "engine/desktop/WorldPainter.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/desktop/LabelFit.h"
#include "engine/desktop/TextLayout.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace engine::desktop {

namespace {

// The material floats the sprites' shaders read: a whitening flash and a fade (1 shows the sprite,
// 0 has dissolved it).
const int kFlashProperty = MaterialProperties::PropertyToId("Intensity");
// A material without this float counts as fully shown; a missing flash counts as none.
const int kFadeProperty = MaterialProperties::PropertyToId("_Fade");

constexpr int kLargestLabelPixels = 28;
constexpr int kLargestNameLabelPixels = 14;
constexpr float kTextMeshUnitsPerPoint = 0.1f;
// Used when a text gives no positive font size.
constexpr int kTextMeshDefaultPoints = 13;

// A well-mixed 32-bit hash, so neighbouring keys scatter.
std::uint32_t Mix(std::uint64_t key) {
    // The shifts carry high bits down and the multiplications carry low bits up, so the 32 bits
    // kept at the end depend on the whole key.
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    key *= 0xc4ceb9fe1a85ec53ULL;
    key ^= key >> 33;
    return static_cast<std::uint32_t>(key);
}

WorldRect Grown(WorldRect r, float by) {
    return {{r.min.x - by, r.min.y - by}, {r.max.x + by, r.max.y + by}};
}

// kNameLabel is a marker, not a text to show: it is replaced by the sprite's id, or the object's
// name without one.
std::string LabelText(const Look& look, const SpriteRenderer& sprite) {
    if (look.label != Look::kNameLabel) {
        return look.label;
    }
    return sprite.HasSprite() ? sprite.Sprite() : sprite.GetGameObject().Name();
}

} // namespace

WorldPainter::WorldPainter(const LookTable& looks, ShapeBatch& batch, TextPainter& text, DrawJournal& journal)
    : looks_(looks), batch_(batch), text_(text), journal_(journal) {}

// Works only while Paint runs, since camera_ is null outside it. Screen points are y-up, so y is
// flipped.
Vector2 WorldPainter::ToPixels(Vector3 world) const {
    const Vector3 s = camera_->WorldToScreenPoint(world);
    return {s.x, pixelHeight_ - s.y};
}

template <class R>
WorldPainter::Item WorldPainter::MakeItem(const R& renderer, Kind kind, std::uint64_t sequence) const {
    // The layer and order place an item among everything else; the inner pair places it among the
    // members of its group. Without a group both pairs are the same.
    Item item;
    item.layer = looks_.SortingLayerRank(renderer.SortingLayerName());
    item.order = renderer.SortingOrder();
    item.innerLayer = item.layer;
    item.innerOrder = item.order;
    if (const SortingGroup* group = renderer.GetGameObject().template GetComponentInParent<SortingGroup>()) {
        // The group's layer and order replace the item's own on the outside, while its own stay as
        // the inner pair. A disabled group is treated as no group.
        if (group->Enabled()) {
            item.layer = looks_.SortingLayerRank(group->SortingLayerName());
            item.order = group->SortingOrder();
            // The address serves as an identity: it keeps the members of one group together when
            // another group has the same layer and order. Which of two such groups comes first
            // carries no meaning.
            item.group = reinterpret_cast<std::uintptr_t>(group);
        }
    }
    item.sequence = sequence;
    item.kind = kind;
    // Stored without its type, so `kind` has to match the type that Paint casts it back to.
    item.renderer = &renderer;
    return item;
}

WorldPassStats WorldPainter::Paint(World& world, const Camera& camera, SDL_Renderer* renderer,
                                   float pixelHeight) {
    WorldPassStats stats;
    const RendererRegistry* registry = world.FindSystem<RendererRegistry>();
    if (registry == nullptr) {
        return stats;
    }
    camera_ = &camera;
    pixelHeight_ = pixelHeight;
    // The orthographic size is half the view's height: a size of 5 on 600 pixels gives 60 pixels
    // per unit.
    pixelsPerUnit_ = pixelHeight / (2.0f * camera.OrthographicSize());
    // A turned camera sees past its upright bounds: take the circle around them.
    WorldRect view = camera.ViewBounds();
    // Without this, things in the corners of a turned view would be culled although they can be
    // seen.
    if (std::abs(camera.GetTransform().EulerAngles().z) > 0.01f) {
        const Vector2 half = camera.HalfExtents();
        view = WorldRect::FromCenter(view.Center(), Vector2::One() * std::sqrt(half.SqrMagnitude()));
    }

    items_.clear();
    for (const auto& entry : registry->Sprites().Entries()) {
        ++stats.considered;
        const SpriteRenderer& sprite = *entry.renderer;
        if (!sprite.HasSprite()) {
            continue;
        }
        // Culled before its look is even looked up: the reach allows for the most stretched look.
        const Transform& t = sprite.GetTransform();
        const Vector3 scale = t.LossyScale();
        // Half the diagonal of a rectangle is at most 0.71 times its longer side, so 0.75 covers a
        // sprite at any angle with a little to spare. A 2 by 1 sprite at scale 1 reaches 1.5
        // units, while its half diagonal is 1.12.
        const float reach =
            0.75f * looks_.LargestScale() *
            std::max(std::abs(sprite.Size().x * scale.x), std::abs(sprite.Size().y * scale.y));
        if (Grown(view, reach).Contains(t.Position().XY())) {
            items_.push_back(MakeItem(sprite, Kind::Sprite, entry.sequence));
        }
    }
    for (const auto& entry : registry->Trails().Entries()) {
        ++stats.considered;
        const TrailRenderer& trail = *entry.renderer;
        const float width = std::max(trail.StartWidth(), trail.EndWidth());
        // One point near the view is enough, and a trail without points is left out.
        const bool seen = std::any_of(trail.Points().begin(), trail.Points().end(), [&](const TrailPoint& p) {
            return Grown(view, width).Contains(p.position.XY());
        });
        if (seen) {
            items_.push_back(MakeItem(trail, Kind::Trail, entry.sequence));
        }
    }
    for (const auto& entry : registry->Particles().Entries()) {
        ++stats.considered;
        const ParticleSystem& particles = *entry.renderer;
        // Particles have no sprite to go by, so the object's name alone picks the look.
        // PaintParticles makes the same lookup and must keep doing so, or the margin here would
        // not match what it draws.
        const Look& look = looks_.Find({}, particles.GetGameObject().Name());
        if (particles.ParticleCount() > 0 &&
            Grown(view, look.spread + look.dotSize).Contains(particles.GetTransform().Position().XY())) {
            items_.push_back(MakeItem(particles, Kind::Particles, entry.sequence));
        }
    }
    for (const auto& entry : registry->Texts().Entries()) {
        ++stats.considered;
        const TextMesh& text = *entry.renderer;
        // Texts are small next to the view; a generous margin keeps long ones in.
        if (!text.Text().empty() &&
            Grown(view, 0.5f * view.Width()).Contains(text.GetTransform().Position().XY())) {
            items_.push_back(MakeItem(text, Kind::Text, entry.sequence));
        }
    }
    // std::sort does not keep equal items in their old order, so the sequence comes last to settle
    // ties and overlapping things do not swap from frame to frame. A sprite of order 2 in a group
    // of order 5 sorts among the others as 5, and among the group's members as 2.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return std::tie(a.layer, a.order, a.group, a.innerLayer, a.innerOrder, a.sequence) <
               std::tie(b.layer, b.order, b.group, b.innerLayer, b.innerOrder, b.sequence);
    });
    // Counts what passed the culling; `considered` counts everything looked at.
    stats.drawn = static_cast<int>(items_.size());

    // Labels live for one pass and gather anew as sprites are painted.
    labels_.clear();
    const double now = world.Time().Time();
    const Item* previous = nullptr;
    for (const Item& item : items_) {
        // A figure's label goes over the figures of its own layer and order only: whatever sorts
        // above them (a hero's bars over a crowd) covers their labels too.
        if (previous != nullptr && !labels_.empty() &&
            std::tie(previous->layer, previous->order) != std::tie(item.layer, item.order)) {
            // The order matters: figures still in the batch would otherwise be drawn over the
            // labels that belong on them.
            batch_.Flush(renderer);
            PaintLabels(renderer);
        }
        // Points into items_, which must therefore not grow or be sorted again inside this loop.
        previous = &item;
        switch (item.kind) {
        case Kind::Sprite:
            PaintSprite(*static_cast<const SpriteRenderer*>(item.renderer));
            break;
        case Kind::Trail:
            PaintTrail(*static_cast<const TrailRenderer*>(item.renderer));
            break;
        case Kind::Particles: {
            const auto& particles = *static_cast<const ParticleSystem*>(item.renderer);
            // The clock has to be the one the particles age by, because their directions are
            // worked out from their birth times.
            PaintParticles(particles, particles.UseUnscaledTime() ? world.Time().UnscaledTime() : now);
            break;
        }
        case Kind::Text:
            PaintText(*static_cast<const TextMesh*>(item.renderer), renderer);
            break;
        }
    }
    batch_.Flush(renderer);
    // Labels go over the figures of their sorting step: one text draw each, and no batch broken
    // per figure.
    PaintLabels(renderer);
    // The camera is borrowed for this call only, so no pointer to it is kept.
    camera_ = nullptr;
    return stats;
}

// Queues the figure at once but only notes down its label, which PaintLabels draws later over the
// neighbouring figures too.
void WorldPainter::PaintSprite(const SpriteRenderer& sprite) {
    const Look& look = looks_.Find(sprite.Sprite(), sprite.GetGameObject().Name());
    const Transform& t = sprite.GetTransform();
    const Vector3 position = t.Position();
    const Vector3 scale = t.LossyScale();
    // A flip makes the half extent negative, which mirrors the figure about its centre. A sprite 2
    // units wide, with a look scale of 0.5 and flipped, gets -0.5.
    const float halfWidth = 0.5f * sprite.Size().x * scale.x * look.scale.x * (sprite.FlipX() ? -1.0f : 1.0f);
    const float halfHeight =
        0.5f * sprite.Size().y * scale.y * look.scale.y * (sprite.FlipY() ? -1.0f : 1.0f);

    Figure figure;
    figure.shape = look.shape;
    figure.centre = ToPixels(position);
    // As a difference of two projected points, this takes in the turn of both the sprite and the
    // camera.
    figure.right = ToPixels(position + t.Right() * halfWidth) - figure.centre;
    figure.up = ToPixels(position + t.Up() * halfHeight) - figure.centre;
    const MaterialProperties& material = sprite.Material();
    const float flash = material.GetFloat(kFlashProperty, 0.0f);
    const float fade = material.HasFloat(kFadeProperty) ? material.GetFloat(kFadeProperty) : 1.0f;
    figure.fill = TintedFill(look, sprite.GetColor(), flash, fade);
    figure.outline = TintedOutline(look, sprite.GetColor(), flash, fade);
    figure.outlineWidth = look.outlineWidth;
    if (const MaterialLook* glow = looks_.FindMaterial(sprite.MaterialName())) {
        // The fade is clamped because a material may hold any float, and the glow should dim along
        // with the sprite.
        figure.glow = glow->glow.WithAlpha(glow->glow.a * std::clamp(fade, 0.0f, 1.0f));
    }
    const PixelRect painted = figures_.Paint(batch_, figure);
    if (journal_.Enabled()) {
        journal_.Add(
            {DrawnKind::Figure, ObjectPath(sprite.GetGameObject()), {}, painted, std::nullopt, figure.fill});
    }

    if (!look.label.empty()) {
        std::string text = LabelText(look, sprite);
        // Labels name a thing; they never cover the screen (a named default look least of all).
        LabelRoom room;
        // The label is measured at the largest size allowed, and the fit is worked out from that.
        // A name label has a lower ceiling than one written in the look.
        room.smallest = kSmallestLabelPixels;
        room.largest = look.label == Look::kNameLabel ? kLargestNameLabelPixels : kLargestLabelPixels;
        const TextStyle style{room.largest, true, false};
        const int pixels =
            FitLabelInFigure(figures_.LastOutline(), figure.centre, text_.Measure(text, style), room);
        if (pixels > 0) {
            // The outline's bounds are taken now, because the next figure painted replaces
            // LastOutline. The label's alpha follows the fill's, so it fades with a dissolving
            // sprite, and the path is built only for an enabled journal.
            labels_.push_back({std::move(text), figure.centre, pixels,
                               look.labelColor.WithAlpha(look.labelColor.a * figure.fill.a),
                               journal_.Enabled() ? ObjectPath(sprite.GetGameObject()) : std::string(),
                               PixelRect::Around(figures_.LastOutline())});
        }
    }
}

void WorldPainter::PaintTrail(const TrailRenderer& trail) {
    const std::vector<TrailPoint>& points = trail.Points();
    // Keeps the divisions by the lifetime below away from zero.
    const float life = std::max(trail.Time(), 1e-4f);
    const auto widthAt = [&](float age) {
        // Blends from the start width at age 0 to the end width at the full lifetime. From 0.4 to
        // 0 units over 2 seconds, an age of 0.5 gives 0.3 units, or 18 pixels at 60 per unit.
        const float t = std::clamp(age / life, 0.0f, 1.0f);
        return (trail.StartWidth() + (trail.EndWidth() - trail.StartWidth()) * t) * pixelsPerUnit_;
    };
    const auto colorAt = [&](float age) {
        return Color::Lerp(trail.StartColor(), trail.EndColor(), std::clamp(age / life, 0.0f, 1.0f));
    };
    // One stretch for each pair of neighbouring points, with width and colour running from one
    // point's age to the other's, so the joints match.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TrailPoint& older = points[i - 1];
        const TrailPoint& newer = points[i];
        batch_.Segment(ToPixels(older.position), ToPixels(newer.position), widthAt(older.age),
                       widthAt(newer.age), colorAt(older.age), colorAt(newer.age));
    }
    if (!points.empty()) {
        // The newest stretch reaches the object itself.
        const TrailPoint& newest = points.back();
        // Ends at age 0, with the start width and colour. A trail with a single point still gets
        // this stretch.
        batch_.Segment(ToPixels(newest.position), ToPixels(trail.GetTransform().Position()),
                       widthAt(newest.age), widthAt(0.0f), colorAt(newest.age), colorAt(0.0f));
    }
    if (journal_.Enabled()) {
        std::vector<Vector2> reached{ToPixels(trail.GetTransform().Position())};
        for (const TrailPoint& p : points) {
            reached.push_back(ToPixels(p.position));
        }
        // The width changes evenly with age, so its maximum lies at one of the two ends.
        const float halfWidth = 0.5f * std::max(widthAt(0.0f), widthAt(life));
        journal_.Add({DrawnKind::Trail,
                      ObjectPath(trail.GetGameObject()),
                      {},
                      PixelRect::Around(reached).Grown(halfWidth),
                      std::nullopt,
                      trail.StartColor()});
    }
}

// The system supplies only the remaining lifetimes. Age, direction, distance, size and alpha are
// all worked out here again on each call, with nothing stored per particle.
void WorldPainter::PaintParticles(const ParticleSystem& particles, double now) {
    const Look& look = looks_.Find({}, particles.GetGameObject().Name());
    const Vector3 origin = particles.GetTransform().Position();
    const Vector2 centre = ToPixels(origin);
    const float life = std::max(particles.StartLifetime(), 1e-4f);
    // The look's fill tints the colour but its alpha is not used; the alpha comes from the start
    // colour.
    const Color base{look.fill.r * particles.StartColor().r, look.fill.g * particles.StartColor().g,
                     look.fill.b * particles.StartColor().b, particles.StartColor().a};
    std::int64_t previousBirth = 0;
    std::uint64_t sameBirth = 0;
    PixelRect painted;
    for (const float remaining : particles.RemainingLifetimes()) {
        // With a lifetime of 2 and 0.5 left, the age is 1.5 and t is 0.75, which leaves a quarter
        // of the alpha.
        const float age = std::clamp(life - remaining, 0.0f, life);
        const float t = age / life;
        // Particles keep their direction from frame to frame: it comes from when they were born
        // (to the millisecond) and their place among the ones born with them.
        const auto birth = static_cast<std::int64_t>(std::llround((now - static_cast<double>(age)) * 1000.0));
        // Counts particles in a row with the same birth, so those born together need to be
        // neighbours in the list to get different numbers.
        sameBirth = birth == previousBirth ? sameBirth + 1 : 0;
        previousBirth = birth;
        // Multiplying by 131 leaves room for 131 particles in one millisecond before their keys
        // run into those of the next.
        const std::uint32_t hash = Mix(static_cast<std::uint64_t>(birth) * 131ULL + sameBirth);
        // The low 16 bits choose the angle and the high 16 the distance, so the two vary
        // independently.
        const float angle = static_cast<float>(hash & 0xffffu) / 65535.0f * 2.0f * std::numbers::pi_v<float>;
        // Particles start at 0.15 of their distance and move outwards with age. The distance
        // itself lies between half and all of the look's spread, so none goes beyond the margin
        // Paint culls with.
        const float reach =
            (0.15f + 0.85f * t) * look.spread * (0.5f + 0.5f * static_cast<float>(hash >> 16) / 65535.0f);
        // The sine is negated because rows run downwards on the screen.
        const Vector2 offset{std::cos(angle) * reach * pixelsPerUnit_,
                             -std::sin(angle) * reach * pixelsPerUnit_};
        // Dots shrink to half their size over their life, but stay at least one pixel in radius so
        // that small ones remain visible.
        const float radius = std::max(1.0f, 0.5f * look.dotSize * pixelsPerUnit_ * (1.0f - 0.5f * t));
        batch_.Dot(centre + offset, radius, base.WithAlpha(base.a * (1.0f - t)));
        painted = painted.United(PixelRect{centre.x + offset.x - radius, centre.y + offset.y - radius,
                                           centre.x + offset.x + radius, centre.y + offset.y + radius});
    }
    if (journal_.Enabled()) {
        journal_.Add(
            {DrawnKind::Particles, ObjectPath(particles.GetGameObject()), {}, painted, std::nullopt, base});
    }
}

void WorldPainter::PaintText(const TextMesh& mesh, SDL_Renderer* renderer) {
    const Transform& t = mesh.GetTransform();
    const int points = mesh.FontSize() > 0 ? mesh.FontSize() : kTextMeshDefaultPoints;
    // The height of a line in world units, turned into pixels below: 1.3 units at 60 pixels per
    // unit gives 78.
    const float worldLine = kTextMeshUnitsPerPoint * mesh.CharacterSize() * static_cast<float>(points) *
                            std::abs(t.LossyScale().y);
    const int pixels = static_cast<int>(std::lround(worldLine * pixelsPerUnit_));
    // Too small to draw, so the text is left out of the journal as well.
    if (pixels < TextPainter::kMinPixels) {
        return;
    }
    // Shapes that sort below this text must be on the screen first, since text does not go through
    // the batch.
    batch_.Flush(renderer);
    const TextBlock block = LayOutText(text_, RichText::Parse(mesh.Text(), mesh.GetColor()), pixels, 0.0f);
    const int anchor = static_cast<int>(mesh.Anchor());
    // The anchor counts through three columns and then three rows. The value 4 gives 0.5 and 0.5,
    // which puts the middle of the block on the object's position.
    const float ax = static_cast<float>(anchor % 3) * 0.5f;
    const float ay = static_cast<float>(anchor / 3) * 0.5f;
    const Vector2 at = ToPixels(t.Position());
    const float left = at.x - ax * block.width;
    float top = at.y - ay * block.Height();
    // The object's angle runs counter-clockwise and Draw turns clockwise, hence the sign.
    const double degrees = -static_cast<double>(t.EulerAngles().z);
    const float align = mesh.Alignment() == TextMeshAlignment::Left     ? 0.0f
                        : mesh.Alignment() == TextMeshAlignment::Center ? 0.5f
                                                                        : 1.0f;
    PixelRect painted;
    for (const TextLine& line : block.lines) {
        // The anchor has placed the block as a whole; the alignment shifts the shorter lines
        // within it. In a block 100 wide, a centred line of 60 starts 20 pixels in.
        const float lineLeft = left + align * (block.width - line.width);
        for (const TextPiece& piece : line.pieces) {
            text_.Draw(renderer, piece.text, piece.style, piece.color, {lineLeft + piece.x, top}, degrees);
            painted = painted.United(
                PixelRect::FromTopLeft({lineLeft + piece.x, top}, {piece.width, block.lineHeight}));
        }
        top += block.lineHeight;
    }
    if (journal_.Enabled()) {
        journal_.Add({DrawnKind::WorldText, ObjectPath(mesh.GetGameObject()), mesh.Text(), painted,
                      std::nullopt, mesh.GetColor()});
    }
}

// Expects the caller to have flushed the batch, and empties the list so that no label is drawn
// twice.
void WorldPainter::PaintLabels(SDL_Renderer* renderer) {
    for (const Label& label : labels_) {
        // Bold, as it was when PaintSprite fitted it; another style would make the fitted size
        // wrong.
        const TextStyle style{label.pixels, true, false};
        // Measured again at the final size, because the earlier measurement was for the largest
        // size allowed.
        const Vector2 size = text_.Measure(label.text, style);
        const Vector2 topLeft = label.centre - size * 0.5f;
        text_.Draw(renderer, label.text, style, label.color, topLeft);
        if (journal_.Enabled()) {
            journal_.Add({DrawnKind::FigureLabel, label.path, label.text,
                          PixelRect::FromTopLeft(topLeft, size), label.box, label.color});
        }
    }
    labels_.clear();
}

} // namespace engine::desktop
