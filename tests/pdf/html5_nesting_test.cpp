/*
 * Pins down how deep markup is flattened, so that input nested a hundred thousand levels deep
 * still gives a shallow tree. The table runs FlattenDeepNesting on short strings with a limit of
 * three levels and compares the markup that comes back. The Parse tests go through Parsed::parse,
 * measure the tree with depthOf against kMaxNesting and check that the text survived.
 */
#include "pdf/html5_nesting.h"

#include <gtest/gtest.h>
#include <gumbo.h>

#include "pdf/html5.h"

namespace pdf::html5 {
namespace {

std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Counts element levels along the deepest branch: html, body and a div holding text give 3, as the
// text adds 0. It calls itself once a level, so it relies on the tree being shallow already.
int depthOf(const Node* n) {
  int deepest = 0;
  // Nodes that are no elements have no children to look at.
  if (n->type != GUMBO_NODE_ELEMENT) return 0;
  const GumboVector& kids = n->v.element.children;
  for (unsigned i = 0; i < kids.length; ++i)
    deepest = std::max(deepest, depthOf(static_cast<const Node*>(kids.data[i])));
  return deepest + 1;
}

struct NestingCase {
  const char* name;
  std::string html;
  std::optional<std::string> want;  // nothing: left as it is
};

class Flatten : public ::testing::TestWithParam<NestingCase> {};

TEST_P(Flatten, KeepsTheFirstLevels) {
  const auto& c = GetParam();
  // An empty optional never equals one that holds a string, so the untouched cases fail if the
  // same markup comes back as a value.
  EXPECT_EQ(FlattenDeepNesting(c.html, 3), c.want);
}

// With three levels, the fourth div and the i lose both start and end tag while x stays. In the
// list case ul counts and li does not: the fourth ul goes, yet its li stays.
INSTANTIATE_TEST_SUITE_P(
    Table, Flatten,
    ::testing::Values(
        NestingCase{"shallow_untouched", "<div><b>x</b></div>", std::nullopt},
        NestingCase{"deep_tags_dropped_text_kept",
                    "<div><div><div><div><i>x</i></div></div></div></div>y",
                    "<div><div><div>x</div></div></div>y"},
        NestingCase{"lists_count_by_their_lists",
                    "<ul><li><ul><li><ul><li><ul><li>x</li></ul></li></ul></li></ul></li></ul>",
                    "<ul><li><ul><li><ul><li><li>x</li></li></ul></li></ul></li></ul>"},
        NestingCase{"unclosed_items_are_siblings", repeat("<li>", 10) + "x", std::nullopt},
        NestingCase{"void_elements_do_not_nest",
                    "<div><div><br><img src=a><hr/><div>x</div></div></div>", std::nullopt},
        // Outside svg and MathML "/>" closes nothing: the span stays open.
        NestingCase{"self_closing_html_nests", "<div><div><span/><div>x</div></div></div>",
                    "<div><div><span/>x</div></div>"},
        NestingCase{"self_closing_svg_does_not_nest", "<svg><g/><g/><g/><g/><g>x</g></svg>",
                    std::nullopt},
        NestingCase{"html_inside_svg_nests",
                    "<svg><foreignObject><div/><div/><div/></foreignObject></svg>",
                    "<svg><foreignObject><div/></foreignObject></svg>"},
        NestingCase{"ruby_text_nests", "<rt><rt><rt><rt>x", "<rt><rt><rt>x"},
        NestingCase{"quoted_gt_in_attribute",
                    R"(<div title="a>b"><div><div><p class='>'><div>x</div></div></div></div>)",
                    R"(<div title="a>b"><div><div><p class='>'>x</div></div></div>)"},
        NestingCase{"script_text_is_no_markup",
                    "<div><div><script>'<div><div><div>'</script><div>x</div></div></div>",
                    std::nullopt},
        NestingCase{"comments_skipped", "<div><!-- <div><div><div><div> --><div>x</div></div>",
                    std::nullopt},
        // However deep the span runs, </div> closes it: what follows is not deeper.
        NestingCase{"end_tag_closes_everything_inside",
                    "<div>" + repeat("<span>", 20) + "</div><div><div>x</div></div>",
                    "<div><span><span></div><div><div>x</div></div>"},
        // The parser ignores </span> above a div: the div stays open.
        NestingCase{"end_tag_ignored_above_a_block", "<span><div></span><div><div>x",
                    "<span><div></span><div>x"},
        NestingCase{"empty_comments_end_at_once", "<!--><!---><div><div><div><div>x",
                    "<!--><!---><div><div><div>x"}),
    [](const auto& info) { return info.param.name; });

TEST(Parse, HundredThousandNestedListsParseFlattened) {
  // gumbo alone needs minutes for this: every tag walks the open elements.
  const std::string html = repeat("<ul><li>", 100000) + "x" + repeat("</li></ul>", 100000);
  auto parsed = Parsed::parse(html);
  ASSERT_TRUE(parsed.has_value());
  // A kept list level brings two elements, ul and li, hence the factor; the 4 leaves room for html
  // and body.
  EXPECT_LE(depthOf(parsed->root()), 2 * kMaxNesting + 4);
  EXPECT_EQ(TextContent(parsed->root()), "x");
}

TEST(Parse, DeepNestingHiddenFromTheCountParsesFlattened) {
  // A plain count of tags comes out too low here. The slash closes no div; the short comment ends
  // at once, so the divs after it are real; and the span's end tag is ignored while a div is open
  // inside it, so 7000 rounds leave 105,000 divs open.
  for (const std::string& html :
       {repeat("<div/>", 100000) + "x", "<!-->" + repeat("<div>", 100000) + "x",
        repeat("<span>" + repeat("<div>", 15) + "</span>", 7000) + "x"}) {
    auto parsed = Parsed::parse(html);
    ASSERT_TRUE(parsed.has_value());
    // The first characters tell which input failed without printing all of it.
    EXPECT_LE(depthOf(parsed->root()), kMaxNesting + 4) << html.substr(0, 12);
    EXPECT_EQ(TextContent(parsed->root()), "x");
  }
}

}  // namespace
}  // namespace pdf::html5
