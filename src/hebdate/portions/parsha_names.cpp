/*
 * Holds the English and pointed Hebrew names of the weekly portions and hands them out by portion
 * number. The table sits in reading order, so a portion's number is its place counted from 1, the
 * numbering the reading schedule also works with. Nothing is built or changed at run time.
 */
#include "hebdate/portions/parsha_names.h"

#include <array>
#include <cassert>

namespace hebdate::observance {

namespace {

// Position is the only link between a name and its number: an entry inserted here renumbers those
// after it. Neighbours matter too, since a combined reading takes portion + 1 as its second half:
// 22 is Vayakhel and 23 Pekudei.
constexpr std::array kPortionNames{
    PortionName{"Bereshit", "בְּרֵאשִׁית"},
    PortionName{"Noach", "נֹחַ"},
    PortionName{"Lech-Lecha", "לֶךְ־לְךָ"},
    PortionName{"Vayera", "וַיֵּרָא"},
    PortionName{"Chayei Sara", "חַיֵּי שָֹרָה"},
    PortionName{"Toldot", "תּוֹלְדוֹת"},
    PortionName{"Vayetzei", "וַיֵּצֵא"},
    PortionName{"Vayishlach", "וַיִּשְׁלַח"},
    PortionName{"Vayeshev", "וַיֵּשֶׁב"},
    PortionName{"Miketz", "מִקֵּץ"},
    PortionName{"Vayigash", "וַיִּגַּשׁ"},
    PortionName{"Vayechi", "וַיְחִי"},
    PortionName{"Shemot", "שְׁמוֹת"},
    PortionName{"Vaera", "וָאֵרָא"},
    PortionName{"Bo", "בֹּא"},
    PortionName{"Beshalach", "בְּשַׁלַּח"},
    PortionName{"Yitro", "יִתְרוֹ"},
    PortionName{"Mishpatim", "מִשְׁפָּטִים"},
    PortionName{"Terumah", "תְּרוּמָה"},
    PortionName{"Tetzaveh", "תְּצַוֶּה"},
    PortionName{"Ki Tisa", "כִּי תִשָּׂא"},
    PortionName{"Vayakhel", "וַיַּקְהֵל"},
    PortionName{"Pekudei", "פְקוּדֵי"},
    PortionName{"Vayikra", "וַיִּקְרָא"},
    PortionName{"Tzav", "צַו"},
    PortionName{"Shmini", "שְּׁמִינִי"},
    PortionName{"Tazria", "תַזְרִיעַ"},
    PortionName{"Metzora", "מְצֹרָע"},
    PortionName{"Achrei Mot", "אַחֲרֵי מוֹת"},
    PortionName{"Kedoshim", "קְדֹשִׁים"},
    PortionName{"Emor", "אֱמוֹר"},
    PortionName{"Behar", "בְּהַר"},
    PortionName{"Bechukotai", "בְּחֻקֹּתַי"},
    PortionName{"Bamidbar", "בְּמִדְבַּר"},
    PortionName{"Nasso", "נָשׂא"},
    PortionName{"Beha'alotcha", "בְּהַעֲלֹתְךָ"},
    PortionName{"Sh'lach", "שְׁלַח־לְךָ"},
    PortionName{"Korach", "קֹרַח"},
    PortionName{"Chukat", "חֻקַּת"},
    PortionName{"Balak", "בָּלָק"},
    PortionName{"Pinchas", "פִּינְחָס"},
    PortionName{"Matot", "מַטּוֹת"},
    PortionName{"Masei", "מַסְעֵי"},
    PortionName{"Devarim", "דְּבָרִים"},
    PortionName{"Vaetchanan", "וָאֶתְחַנַּן"},
    PortionName{"Eikev", "עֵקֶב"},
    PortionName{"Re'eh", "רְאֵה"},
    PortionName{"Shoftim", "שׁוֹפְטִים"},
    PortionName{"Ki Teitzei", "כִּי־תֵצֵא"},
    PortionName{"Ki Tavo", "כִּי־תָבוֹא"},
    PortionName{"Nitzavim", "נִצָּבִים"},
    PortionName{"Vayeilech", "וַיֵּלֶךְ"},
    PortionName{"Ha'azinu", "הַאֲזִינוּ"},
};

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run. The 0 of a
// festival reading must be sorted out before the call.
const PortionName& portionName(int portion) {
  assert(portion >= 1 && portion <= static_cast<int>(kPortionNames.size()));
  // Portion 1 is at index 0 and portion 53 at index 52.
  return kPortionNames[static_cast<std::size_t>(portion - 1)];
}

}  // namespace hebdate::observance
