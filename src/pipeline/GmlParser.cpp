/*
 * Turns the token stream into tree pairs with one flat loop. A key makes readValue fetch the token
 * after it as the value; a list value is left open on openLists, and the loop goes on with its
 * contents just as at top level. A list end closes the innermost open list. The first error stops
 * the parse, with the tree filled up to that point.
 */
#include "GmlParser.h"

namespace {

// A guess at the number of pairs, so that the tree seldom grows: a pair
// takes at least four characters, and typical inputs take a dozen or more.
const std::size_t charactersPerPair = 12;

} // namespace

bool GmlParser::parse(GmlTree& tree, GmlError& error) {
    tree.reserve(input.size() / charactersPerPair);
    for (;;) {
        const GmlToken token = tokenizer.next();
        switch (token.kind) {
        case GmlTokenKind::Key:
            if (!readValue(token, tree, error)) {
                return false;
            }
            break;
        case GmlTokenKind::ListEnd:
            // A list end needs an open list, and the end of the input needs none open; both
            // violations are reported as a missing key.
            if (openLists.empty()) {
                return fail(error, "key expected", token.line);
            }
            tree.closeList(openLists.back());
            openLists.pop_back();
            break;
        case GmlTokenKind::End:
            if (!openLists.empty()) {
                return fail(error, "key expected", token.line);
            }
            return true;
        case GmlTokenKind::Error:
            // An error token carries its message in text.
            return fail(error, token.text, token.line);
        default:
            return fail(error, "key expected", token.line);
        }
    }
}

bool GmlParser::readValue(const GmlToken& key, GmlTree& tree, GmlError& error) {
    GmlPair pair;
    pair.key = gmlKeyOf(key.text);
    // The pair keeps the line of its key, even if the value stands on a later line.
    pair.line = key.line;
    const GmlToken value = tokenizer.next();
    switch (value.kind) {
    case GmlTokenKind::Integer:
        pair.kind = GmlValueKind::Integer;
        pair.integer = value.integer;
        break;
    case GmlTokenKind::Real:
        pair.kind = GmlValueKind::Real;
        pair.real = value.real;
        break;
    case GmlTokenKind::String:
        pair.kind = GmlValueKind::String;
        pair.first = tree.addText(value.text);
        pair.count = value.text.size();
        break;
    case GmlTokenKind::ListBegin:
        pair.kind = GmlValueKind::List;
        // The list pair is added before its contents and stays on the stack until its end. In "a [
        // b 1 ]", a is added and pushed, b is added as a plain pair, and the bracket closes a.
        openLists.push_back(tree.add(pair));
        return true;
    case GmlTokenKind::ListEnd:
        return fail(error, "unexpected end of list", value.line);
    case GmlTokenKind::Key:
        return fail(error, "unexpected key", value.line);
    case GmlTokenKind::End:
        return fail(error, "missing value", value.line);
    case GmlTokenKind::Error:
        return fail(error, value.text, value.line);
    }
    tree.add(pair);
    return true;
}

bool GmlParser::fail(GmlError& error, std::string_view message, int line) {
    error.message.assign(message);
    error.line = line;
    return false;
}
