#pragma once

// Shapes the piggy bank and the special offer in a menu player's records: each record is written to
// its owner's file and read back by the owner, as a later start would find it.

#include "menus/MenuPlayer.h"

#include "engine/persist/BinarySerializer.h"

#include <gtest/gtest.h>

namespace offer_test {

inline void SetPiggy(menu_test::MenuPlayer& player, int level, int amount, engine::DateTime refresh) {
    vexium::SaveDataClass progress = player.Hub().Progress();
    progress.PiggyBankLevel = level;
    progress.PiggyBankCurrentAmount = amount;
    progress.PiggyBankRefreshTime = refresh;
    ASSERT_TRUE(engine::SaveRecordFile(player.World().Data(), "DataControlleroffline.dat", progress));
    player.Hub().LoadData();
    ASSERT_EQ(player.Hub().Progress().PiggyBankCurrentAmount, amount);
}

inline void SetOffer(menu_test::MenuPlayer& player, bool unlocked, bool bought, engine::DateTime refresh) {
    vexium::SaveShopDataClass shop = player.Store().Progress();
    shop.SpecialOfferIsUnlocked = unlocked;
    shop.SpecialOfferIsBought = bought;
    shop.SpecialOfferRefreshTime = refresh;
    ASSERT_TRUE(engine::SaveRecordFile(player.World().Data(), "ShopDataControlleroffline.dat", shop));
    player.Store().LoadData();
    ASSERT_EQ(player.Store().Progress().SpecialOfferRefreshTime, refresh);
}

} // namespace offer_test
