/*
 * Exercises the Lisp evaluator by reading source with lisp::ReadAll, evaluating each form in order
 * and printing the last result with lisp::Prin1. The fixture's evaluator sends names it does not
 * know to a callback that records every call in `calls`, and sends printed text to `output`. Both
 * vectors build up across one test because the fixture's evaluator lives for the whole test. Table
 * rows instead use a fresh evaluator with null callbacks, so a `setq` in one row never reaches the
 * next. Errors arrive as lisp::Error, and their messages are checked either narrow or as wide
 * text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "lisp/Evaluator.h"
#include "lisp/Printer.h"
#include "lisp/Reader.h"

using lisp::Value;

namespace {

// A command line: every form of the input evaluated in order, as the host's session does.
class LispEvaluator : public ::testing::Test {
 protected:
  // The first lambda records each external call as (NAME (args)), with the arguments already
  // evaluated. LUMVEX answers ("picked" args), QUIET answers Void, and any other name gets
  // nullopt, which the tests below show surfacing as "no function definition". The second lambda
  // appends printed text to `output`.
  LispEvaluator()
      : m_evaluator(
            [this](const std::wstring &name, const std::vector<Value> &args) -> std::optional<Value> {
              calls.push_back(Value::List({Value::Sym(name), Value::List(args)}));
              if (name == L"LUMVEX") return Value::List({Value::Str(L"picked"), Value::List(args)});
              if (name == L"QUIET") return Value::Void();
              return std::nullopt;
            },
            [this](const std::wstring &text) { output += text; }) {}

  // The last form's result as prin1 writes it.
  std::wstring Run(const std::wstring &source) { return Session(m_evaluator, source); }
  static std::wstring Session(lisp::Evaluator &evaluator, const std::wstring &source) {
    // When the source holds no forms the loop never runs, so the default-constructed Value is what
    // gets printed.
    Value result;
    for (const Value &form : lisp::ReadAll(source)) result = evaluator.Eval(form);
    return lisp::Prin1(result);
  }

  // The message of the error the source ends with.
  std::wstring Fails(const std::wstring &source) {
    // A source that finishes without throwing yields "(no error)". A test that expects a message
    // then fails with a readable mismatch instead of passing.
    try {
      Run(source);
    } catch (const lisp::Error &error) {
      // The message is kept as UTF-8 inside lisp::Error, and WideMessage turns it back into wide
      // text. ErrorMessagesKeepWideText relies on this.
      return lisp::WideMessage(error);
    }
    return L"(no error)";
  }

  lisp::Evaluator m_evaluator;
  std::vector<Value> calls;
  std::wstring output;
};

}  // namespace

// Each row's source runs in a session of its own; its last result as prin1 writes it, or the
// error it ends with.
TEST_F(LispEvaluator, VariablesListsArithmeticAndComparisons) {
  // Results follow 32-bit integer rules. (/ -7 2) truncates toward zero to -3, (+ 2147483647 1)
  // wraps round to -2147483648, and an integer mixed with a real gives a real, as in (* 2 3.0)
  // giving 6.0.
  const std::pair<const wchar_t *, const char *> rows[] = {
      {L"(setq a 1 b \"two\") (list a b never-set)", "(1 \"two\" nil)"},
      {L"(setq a 1) (setq a nil) a", "nil"},
      {L"'(car x)", "(CAR X)"},
      {L"(setq a)", "error: too few arguments"},
      {L"(setq 1 2)", "error: bad argument type: symbolp 1"},
      {L"(quote a b)", "error: too many arguments"},
      {L"(list (car nil) (cdr '(1)) (cadr '(1)) (car (cadddr '(1 2 3 (4)))) (cdr (cddr '(1 2 3 (4)))))", "(nil nil nil 4 ((4)))"},
      {L"(list (cons 0 '(1 2)) (cons 0 nil) (length '(1 2 3)) (length nil))", "((0 1 2) (0) 3 0)"},
      {L"(list (nth 1 '(a b)) (nth 2 '(a b)) (nth -1 '(a b)))", "(B nil nil)"},
      {L"(list (atom 1) (atom nil) (atom '(1)) (listp nil) (listp 1))", "(T T nil T nil)"},
      {L"(list (not nil) (null 0) (equal '(1 \"a\") (list 1 \"a\")))", "(T nil T)"},
      {L"(car \"a\")", "error: bad argument type: consp \"a\""},
      {L"(nth 1.0 '(a))", "error: bad argument type: fixnump: 1.0"},
      {L"(cons 1 2)", "error: dotted pairs are not supported"},
      {L"(list (+ 1 2) (+ 1 2.5) (- 10 1 2) (- 5) (* 2 3.0))", "(3 3.5 7 -5 6.0)"},
      {L"(list (/ 7 2) (/ -7 2) (/ 7 2 2.0) (/ 1.0 3) (+) (*) (/ 4))", "(3 -3 1.5 0.333333 0 0 4)"},
      {L"(list (+ 2147483647 1) (/ -2147483648 -1) (1+ 1) (1- 1.5))", "(-2147483648 -2147483648 2 0.5)"},
      {L"(/ 1 0)", "error: divide by zero"},
      {L"(+ 1 \"a\")", "error: bad argument type: numberp: \"a\""},
      {L"(list (= 1 1.0) (= 1 2) (= \"a\" \"a\") (= \"a\" 1) (/= 1 2))", "(T nil T nil T)"},
      {L"(list (< 1 2 3) (< 1 3 2) (> 2.5 2) (<= 2 2) (>= 1 2) (< \"a\" \"b\"))", "(T nil T T nil T)"},
      {L"((car x))", "error: bad function: (CAR X)"}};
  for (const auto &[source, expected] : rows) {
    // Null callbacks mean unknown names throw and printing goes nowhere. A new session for every
    // row keeps variables from leaking between rows.
    lisp::Evaluator session(nullptr, nullptr);
    std::string outcome;
    try {
      const std::wstring printed = Session(session, source);
      // The wide text is narrowed one character at a time, which is why the rows keep their
      // printed results to ASCII.
      outcome.assign(printed.begin(), printed.end());
    } catch (const lisp::Error &error) {
      outcome = std::string("error: ") + error.what();
    }
    EXPECT_EQ(outcome, expected) << source;
  }
}

// Each row: the source, its last result as prin1 writes it, and what it printed.
TEST_F(LispEvaluator, StrcatPrincAndPrin1) {
  // princ and prin1 return their argument and print it as a side effect. `print` writes a newline,
  // the value and then a space, so "(print 5) (terpri) (princ 1.0 nil)" outputs "\n5 \n1.0".
  const std::tuple<const wchar_t *, const wchar_t *, const wchar_t *> rows[] = {
      {L"(strcat \"a\" \"\\\\\" \"b\")", LR"("a\\b")", L""},
      {L"(strcat)", L"\"\"", L""},
      {L"(princ \"a\\\\b\")", LR"("a\\b")", L"a\\b"},
      {L"(prin1 \"a\\\\b\")", LR"("a\\b")", LR"("a\\b")"},
      {L"(princ '(\"x\" 1))", L"(\"x\" 1)", L"(x 1)"},
      {L"(print 5) (terpri) (princ 1.0 nil)", L"1.0", L"\n5 \n1.0"},
      {L"(list (princ))", L"(nil)", L""}};
  for (const auto &[source, result, printed] : rows) {
    // `output` builds up across Run calls, so it is emptied before each row.
    output.clear();
    EXPECT_EQ(Run(source), result) << source;
    EXPECT_EQ(output, printed) << source;
  }
  // Prin1 of Void is empty text, so the result of (princ) with no arguments is compared as a Value
  // rather than as printed text.
  EXPECT_EQ(m_evaluator.Eval(lisp::ReadAll(L"(princ)").front()), Value::Void());
  EXPECT_EQ(Fails(L"(strcat \"a\" 1)"), L"bad argument type: stringp 1");
  EXPECT_EQ(Fails(L"(princ 1 \"file\")"), L"bad argument type: streamp \"file\"");
}

TEST_F(LispEvaluator, ExternalFunctionsGetTheUpperCasedNameAndEvaluatedArguments) {
  // The mixed-case name "Lumvex" reaches the callback upper-cased. Each argument is evaluated
  // first: (+ 1 1) becomes 2, dir becomes its string, and (princ) gives Void, which prints as nil
  // inside the list.
  EXPECT_EQ(Run(L"(setq dir \"Z:\\\\work\\\\\") (Lumvex 0 (+ 1 1) dir \"Insert\" (princ))"),
            LR"(("picked" (0 2 "Z:\\work\\" "Insert" nil)))");
  // `setq` and `+` are built-ins, so the only call that reaches the callback is LUMVEX.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(lisp::Prin1(calls[0]), LR"((LUMVEX (0 2 "Z:\\work\\" "Insert" nil)))");

  EXPECT_EQ(m_evaluator.Eval(lisp::ReadAll(L"(quiet)").front()), Value::Void());
  // The arguments are evaluated before the unknown name is rejected. The error therefore comes
  // from `car`, and princ's text in the next call is printed even though FOO fails.
  EXPECT_EQ(Fails(L"(foo 1 (car \"x\"))"), L"bad argument type: consp \"x\"");
  EXPECT_EQ(Fails(L"(foo (princ \"evaluated first\"))"), L"no function definition: FOO");
  EXPECT_EQ(output, L"evaluated first");

  // With no callback an unknown name throws. Built-ins still work, and princ returns its argument
  // even with a null output sink.
  lisp::Evaluator withoutModule(nullptr, nullptr);
  EXPECT_THROW(withoutModule.Eval(lisp::ReadAll(L"(lumvex)").front()), lisp::Error);
  EXPECT_EQ(withoutModule.Eval(lisp::ReadAll(L"(princ 1)").front()), Value::Int(1));
}

// Messages are UTF-8 inside lisp::Error; names and printed values beyond ASCII, and characters
// beyond 16 bits, come back intact as wide text.
TEST_F(LispEvaluator, ErrorMessagesKeepWideText) {
  // Upper-casing covers characters beyond ASCII, so é in a symbol name comes back as É.
  EXPECT_EQ(Fails(L"(caf\u00e9 1)"), L"no function definition: CAF\u00c9");
  EXPECT_EQ(Fails(L"(strcat \"a\" 'caf\u00e9)"), L"bad argument type: stringp CAF\u00c9");
  EXPECT_EQ(Fails(L"(\"\U0001F600\u4e2d\")"), L"bad function: \"\U0001F600\u4e2d\"");
}

// Building up to `limit` nested (list ...) levels succeeds. One level more, built directly as
// Values so that the reader's own depth limit plays no part, throws instead.
TEST_F(LispEvaluator, NestingDepthIsBounded) {
  const int limit = lisp::kMaxEvalDepth;
  std::wstring nested = L"1";
  // For example, a limit of 2 gives "(list (list 1))".
  for (int level = 0; level < limit; ++level) nested = L"(list " + nested + L")";
  EXPECT_NO_THROW(Run(nested));

  Value form = Value::Int(1);
  for (int level = 0; level <= limit; ++level) {
    std::vector<Value> call{Value::Sym(L"LIST")};
    call.push_back(std::move(form));
    form = Value::List(std::move(call));
  }
  EXPECT_THROW(m_evaluator.Eval(form), lisp::Error);
}
