/*
 * Checks lisp::ReadAll, which turns source text into a vector of Values. It covers integers that
 * fall back to reals, upper-cased symbols, nil and T, string escapes, quote forms, both comment
 * styles, dotted tails that are lists, depth limits and the exact error messages. ReadOne expects
 * exactly one form, and ReadError returns the narrow message or "(no error)".
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "lisp/Reader.h"

using lisp::Value;

namespace {

Value ReadOne(const std::wstring &source) {
  auto forms = lisp::ReadAll(source);
  EXPECT_EQ(forms.size(), 1u) << "reading " << std::string(source.begin(), source.end());
  // Returning Nil when nothing was read keeps the caller's comparison failing visibly instead of
  // touching an empty vector.
  return forms.empty() ? Value::Nil() : forms.front();
}

std::string ReadError(const std::wstring &source) {
  try {
    lisp::ReadAll(source);
  } catch (const lisp::Error &error) {
    return error.what();
  }
  return "(no error)";
}

Value Sym(const wchar_t *name) { return Value::Sym(name); }

}  // namespace

// Past 32 bits an integer literal is a real.
TEST(LispReader, NumbersSymbolsNilAndT) {
  // 2147483648 is one past INT32_MAX, so it reads as a real. "1+" is not a complete number, so it
  // is a symbol. nil is recognised in any case, and "tt" is a symbol, not T.
  const std::pair<const wchar_t *, Value> rows[] = {
      {L"+5", Value::Int(5)},           {L"007", Value::Int(7)},           {L"2147483647", Value::Int(INT32_MAX)},
      {L"-2147483648", Value::Int(INT32_MIN)},     {L"2147483648", Value::Real(2147483648.0)},
      {L"99999999999999999999", Value::Real(1e20)}, {L"-.25", Value::Real(-0.25)},  {L"1.5e-2", Value::Real(0.015)},
      {L"2E+2", Value::Real(200.0)},    {L"1e999", Value::Real(INFINITY)}, {L"1e-999", Value::Real(0.0)},
      {L"0.0000001e400", Value::Real(INFINITY)},   {L"1+", Sym(L"1+")},    {L"c:MyCmd", Sym(L"C:MYCMD")},
      {L"\u00e9t\u00e9", Sym(L"\u00c9T\u00c9")}, {L"NiL", Value::Nil()},   {L"t", Value::True()},
      {L"tt", Sym(L"TT")}};
  for (const auto &[source, value] : rows) EXPECT_EQ(ReadOne(source), value) << source;
}

TEST(LispReader, StringEscapes) {
  // Octal escapes take at most three digits: "\0015" is \001 followed by "5", "\7x" is BEL
  // followed by x, and "\101\102" is "AB". With an unknown escape such as \q or \8 the backslash
  // is dropped, and a semicolon inside a string is plain text.
  const std::pair<const wchar_t *, const wchar_t *> rows[] = {
      {LR"("a\\b\"c")", L"a\\b\"c"}, {LR"("\n\r\t\e")", L"\n\r\t\x1b"}, {LR"("\033[0m")", L"\x1b[0m"},
      {LR"("\0015")", L"\x01" L"5"}, {LR"("\7x")", L"\x07x"}, {LR"("\101\102")", L"AB"}, {LR"("\q\8")", L"q8"},
      {L"\"two\nlines; not a comment\"", L"two\nlines; not a comment"}, {L"\"\"", L""}};
  for (const auto &[source, text] : rows) EXPECT_EQ(ReadOne(source), Value::Str(text)) << source;
}

TEST(LispReader, ListsQuotesAndComments) {
  EXPECT_EQ(ReadOne(L"(1 (2 \"x\") nil)"),
            Value::List({Value::Int(1), Value::List({Value::Int(2), Value::Str(L"x")}), Value::Nil()}));
  EXPECT_EQ(ReadOne(L"'x"), Value::List({Sym(L"QUOTE"), Sym(L"X")}));
  EXPECT_EQ(ReadOne(L"''x"), Value::List({Sym(L"QUOTE"), Value::List({Sym(L"QUOTE"), Sym(L"X")})}));
  EXPECT_EQ(ReadOne(L"'(a 'b)"), Value::List({Sym(L"QUOTE"), Value::List({Sym(L"A"), Value::List({Sym(L"QUOTE"), Sym(L"B")})})}));
  EXPECT_EQ(ReadOne(L"(a\"b\"c)"), Value::List({Sym(L"A"), Value::Str(L"b"), Sym(L"C")}));
  // `;` comments out the rest of the line, including the `)` on that line, so the list closes
  // after the newline.
  EXPECT_EQ(ReadOne(L"(a;comment ) (\n b)"), Value::List({Sym(L"A"), Sym(L"B")}));
  // ";| ... |;" is an inline block comment that can sit in the middle of a list.
  EXPECT_EQ(ReadOne(L"(a ;| inline ) |; b)"), Value::List({Sym(L"A"), Sym(L"B")}));
  EXPECT_EQ(lisp::ReadAll(L"1 \"two\" three ; the end"), (std::vector<Value>{Value::Int(1), Value::Str(L"two"), Sym(L"THREE")}));
  EXPECT_TRUE(lisp::ReadAll(L"  ; only a comment\n\t").empty());
  // A block comment that is never closed swallows the rest of the input without an error.
  EXPECT_TRUE(lisp::ReadAll(L";| never closed").empty());
}

TEST(LispReader, NestingIsLimitedWithoutExhaustingTheStack) {
  const int limit = lisp::kMaxReadDepth;
  const Value deepest = ReadOne(std::wstring(limit, L'(') + L"1" + std::wstring(limit, L')'));
  const Value *inner = &deepest;
  // `limit` opening parens give `limit` nested lists. Walking down limit-1 levels of items.front()
  // reaches the innermost one, (1).
  for (int level = 1; level < limit; ++level) inner = &inner->items.front();
  EXPECT_EQ(*inner, Value::List({Value::Int(1)}));

  // One level more than the limit is refused with a message.
  EXPECT_EQ(ReadError(std::wstring(limit + 1, L'(') + std::wstring(limit + 1, L')')), "input nested too deeply");
  // A million unmatched parens or quotes fail with the same message rather than exhausting the
  // stack. Each quote nests a (QUOTE ...) form, so quotes count toward the depth as parens do.
  EXPECT_EQ(ReadError(std::wstring(1000000, L'(')), "input nested too deeply");
  EXPECT_EQ(ReadError(std::wstring(1000000, L'\'') + L"x"), "input nested too deeply");
  EXPECT_EQ(ReadError(std::wstring(600, L'(') + std::wstring(600, L'\'') + L"x"), "input nested too deeply");
}

TEST(LispReader, DottedTailsAndMisplacedParts) {
  const Value abc = Value::List({Sym(L"A"), Sym(L"B"), Sym(L"C")});
  // A dotted tail that is a list or nil is spliced in, so all three spellings read as (A B C).
  EXPECT_EQ(ReadOne(L"(a . (b c))"), abc);
  EXPECT_EQ(ReadOne(L"(a b . (c))"), abc);
  EXPECT_EQ(ReadOne(L"(a b c . nil)"), abc);
  EXPECT_EQ(ReadOne(L"((a . ()) (b . ((c))))"),
            Value::List({Value::List({Sym(L"A")}), Value::List({Sym(L"B"), Value::List({Sym(L"C")})})}));
  EXPECT_EQ(ReadOne(L"(x '(a . (b c)) y)"), Value::List({Sym(L"X"), Value::List({Sym(L"QUOTE"), abc}), Sym(L"Y")}));
  EXPECT_EQ(lisp::ReadAll(L"(a) () (b c)"),
            (std::vector<Value>{Value::List({Sym(L"A")}), Value::Nil(), Value::List({Sym(L"B"), Sym(L"C")})}));

  // An atom as a dotted tail is unsupported. A dot at the start of a list, twice, with nothing
  // after it or with more than one item after it is misplaced. A list left open is malformed.
  const char *const dot = "misplaced dot on input", *const malformed = "malformed list on input";
  const std::pair<const wchar_t *, const char *> errors[] = {
      {L"(a . b)", "dotted pairs are not supported on input"}, {L"(a))", "extra right paren on input"},
      {L"(. a)", dot},      {L"(a . b c)", dot},  {L"(a . . b)", dot},   {L"(a .)", dot},      {L"(a '. b)", dot},
      {L". a", dot},        {L"((a)", malformed}, {L"(a ')", malformed}, {L"(a \"b)", malformed},
      {L"\"b", "malformed string on input"}};
  for (const auto &[source, message] : errors)
    EXPECT_EQ(ReadError(source), message) << std::string(source, source + std::wcslen(source));
}
