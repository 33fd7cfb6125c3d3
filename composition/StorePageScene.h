#pragma once

namespace engine {
class GameObject;
class Transform;
class World;
} // namespace engine

namespace vexium {

struct GameAssets;
class StoreMenuController;

// The store page's offers in `page`, a scroll view of four sections (the shard boxes, the combo
// draws, the coin packs and the daily shop), and the box opening screen over the whole of `screen`,
// above the bottom bar and below the reward popup. Hands the store's ad answers to the ads.
void BuildStorePage(engine::World& world, const GameAssets& assets, engine::GameObject& page,
                    StoreMenuController& store, engine::Transform& screen);

} // namespace vexium
