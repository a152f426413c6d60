/*
 * Gives each stored value a short fixed text that serves as its row key, so the rest of the game
 * can use a readable name instead. The text, not the constant's name, is what ties the code to
 * rows already saved: a constant can be renamed freely, but with a changed text its old row is no
 * longer found. Texts must be unique across single keys and record keys alike, since two equal
 * ones would share a row.
 */
#pragma once

// The keys of the stored game state (the key-value table G): the one list of them. Each key is
// named after the field of the game state it stores; every save and every read of a stored
// value names its key through here.
class StoredKeys {
public:
    // The data version of the stored tables (the migrations bring it up to date).
    static constexpr const char* dataVersion = "a7";

    // This run goes from a1 to a5, and a7 is already taken by dataVersion above, so it cannot
    // simply be counted on past a6. These constants are pointers to literals: compare them by
    // text, not with ==.
    static constexpr const char* graphicLevel = "a1";
    static constexpr const char* musicOn = "a2";
    static constexpr const char* carSound = "a3";
    static constexpr const char* enviromentSound = "a4";
    static constexpr const char* appReviewed = "a5";
    static constexpr const char* username = "b1";
    static constexpr const char* userId = "b2";
    static constexpr const char* profilePictureName = "b3";
    static constexpr const char* blocked = "b4";
    static constexpr const char* level = "b5";
    static constexpr const char* xp = "b6";
    // GameUpdate::Update9 reads this key and the other five "old" ones (b8 and b10 to b13) to move
    // their values through the wallet delegates. They have to keep their texts as long as an
    // install below version 9 may still be updated.
    static constexpr const char* oldSilverCoinNumber = "b7";
    static constexpr const char* totalOldSpendedSilverCoin = "b8";
    static constexpr const char* userStringId = "b9";
    static constexpr const char* oldKeyNumber = "b10";
    static constexpr const char* totalOldSpendedKey = "b11";
    static constexpr const char* oldGoldCoinNumber = "b12";
    static constexpr const char* totalOldSpendedGoldCoin = "b13";
    // The bare "l" is a whole key of its own, not a prefix for l1 to l6; "o" further down is
    // another such key.
    static constexpr const char* missionNumber = "l";
    // These rows are separate from the "old" ones in the b run. Sharing a text with one of those
    // would make update 9 take a present value for an earlier one.
    static constexpr const char* silverCoinNo = "l1";
    static constexpr const char* goldCoinNo = "l2";
    static constexpr const char* keyNumber = "l3";
    static constexpr const char* totalSpendedSilverCoin = "l4";
    static constexpr const char* totalSpendedGoldCoin = "l5";
    static constexpr const char* totalSpendedKey = "l6";
    // Numbers in this run do not group by subject: totalSilverCoinForBuyCar is m10, while
    // totalGoldCoinForBuyCar is m16. Look a key up by its constant, not by its neighbours.
    static constexpr const char* serverGetGiftTime = "m1";
    static constexpr const char* tutorialCompleted = "m2";
    static constexpr const char* controlType = "m3";
    static constexpr const char* giftTime = "m4";
    static constexpr const char* careerNumber = "m5";
    static constexpr const char* lastCarUnlockNotif = "m6";
    static constexpr const char* lastGameModeUnlockNotif = "m7";
    static constexpr const char* lastMapUnlockNotif = "m8";
    static constexpr const char* lastTileSnapping = "m9";
    static constexpr const char* totalSilverCoinForBuyCar = "m10";
    static constexpr const char* totalCoinForUpgradeCar = "m11";
    static constexpr const char* totalSilverCoinForCustomizeCar = "m12";
    static constexpr const char* telegramPrize = "m13";
    static constexpr const char* instagramPrize = "m14";
    static constexpr const char* korvandPrize = "m15";
    static constexpr const char* totalGoldCoinForBuyCar = "m16";
    static constexpr const char* totalGoldCoinForCustomizeCar = "m17";
    static constexpr const char* lastCompletedTutorialPack = "m18";
    static constexpr const char* assetBundleHash = "m19";
    static constexpr const char* lastTodayAnalyticDate = "n1";
    static constexpr const char* endlessOneWayMaxTodayScore = "n2";
    static constexpr const char* endlessTwoWayMaxTodayScore = "n3";
    static constexpr const char* timeTrailOneWayMaxTodayScore = "n4";
    static constexpr const char* timeTrailTwoWayMaxTodayScore = "n5";
    static constexpr const char* maxTodayDistance = "n6";
    static constexpr const char* maxTodayNearMiss = "n7";
    static constexpr const char* totalCareerPlayTime = "n8";
    static constexpr const char* playerDetails = "o";
    static constexpr const char* favoriteClubId = "p1";
    static constexpr const char* clubAssetBundleHash = "p2";
    static constexpr const char* clubTutorialViewed = "p3";
    static constexpr const char* clubLocalEventId = "p4";
    static constexpr const char* sensivity = "p5";
    static constexpr const char* viewedVideoNo = "p6";
    // The letters do not follow the alphabet down the list, so check a new text against the whole
    // class. From f to k, a total has an odd number and its maximum the next even one, as with f1
    // and f2.
    static constexpr const char* totalNearMiss = "f1";
    static constexpr const char* maxNearMiss = "f2";
    static constexpr const char* totalContinuousNearMiss = "f3";
    static constexpr const char* maxContinuousNearMiss = "f4";
    static constexpr const char* totalDoubleNearMiss = "f5";
    static constexpr const char* maxDoubleNearMiss = "f6";
    static constexpr const char* totalHighSpeedTime = "g1";
    static constexpr const char* maxHighSpeedTime = "g2";
    static constexpr const char* totalHighSpeedDistance = "g3";
    static constexpr const char* maxHighSpeedDistance = "g4";
    // A maximum without a total, so it breaks the odd and even pairing; h5 does the same.
    static constexpr const char* maxHighSpeedValue = "g5";
    static constexpr const char* totalOppositeLineTime = "h1";
    static constexpr const char* maxOppositeLineTime = "h2";
    static constexpr const char* totalOppositeLineDistance = "h3";
    static constexpr const char* maxOppositeLineDistance = "h4";
    static constexpr const char* maxHighSpeedInOppositeLine = "h5";
    static constexpr const char* totalBrakeNumber = "i1";
    static constexpr const char* maxBrakeNumber = "i2";
    static constexpr const char* totalBrakeTime = "i3";
    static constexpr const char* maxBrakeTime = "i4";
    static constexpr const char* totalBrakeDistance = "i5";
    static constexpr const char* maxBrakeDistance = "i6";
    static constexpr const char* totalNitroNumber = "j1";
    static constexpr const char* maxNitroNumber = "j2";
    static constexpr const char* totalNitroTime = "j3";
    static constexpr const char* maxNitroTime = "j4";
    static constexpr const char* totalNitroDistance = "j5";
    static constexpr const char* maxNitroDistance = "j6";
    static constexpr const char* totalHornNumber = "k1";
    static constexpr const char* maxHornNumber = "k2";
    static constexpr const char* totalHornTime = "k3";
    static constexpr const char* maxHornTime = "k4";
    static constexpr const char* totalHornDistance = "k5";
    static constexpr const char* maxHornDistance = "k6";

    // The seven keys of one mode's record for one road direction.
    struct RecordKeys {
        // The records below are filled by position, and all seven members have the same type.
        // Swapping two members here would still compile but would exchange their rows, so the
        // order has to stay as it is.
        const char* totalPlay;
        const char* totalScore;
        const char* maxScore;
        const char* totalTime;
        const char* maxTime;
        const char* totalDistance;
        const char* maxDistance;
    };
    // By position, endlessOneWay.totalPlay is "c1" and endlessOneWay.maxScore is "c3".
    static constexpr RecordKeys endlessOneWay{"c1", "c2", "c3", "c4", "c5", "c6", "c7"};
    static constexpr RecordKeys endlessTwoWay{"d1", "d2", "d3", "d4", "d5", "d6", "d7"};
    static constexpr RecordKeys timeTrailOneWay{"e1", "e2", "e3", "e4", "e5", "e6", "e7"};
    // The e run holds four records, starting at e1, e10, e20 and e30. The first counts from 1 and
    // the others from 0, so maxScore is e3 in timeTrailOneWay but e12 here, e22 and e32 in the two
    // after it.
    static constexpr RecordKeys timeTrailTwoWay{"e10", "e11", "e12", "e13", "e14", "e15", "e16"};
    static constexpr RecordKeys dailyBonusOneWay{"e20", "e21", "e22", "e23", "e24", "e25", "e26"};
    static constexpr RecordKeys dailyBonusTwoWay{"e30", "e31", "e32", "e33", "e34", "e35", "e36"};
};
