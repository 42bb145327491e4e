/*
 * Translates between the text of one JSON object and the variables of a workspace, one member for
 * each variable. Reading runs the parser's events through a Reader, which collects finished
 * values, and the workspace is touched only once the whole text has been accepted. Writing builds
 * the whole text before returning it, so a variable that cannot be written leaves no partial
 * result. Assigning a single value wraps it in an object of one member and sends it through the
 * same reader. What does not fit is refused with an Error, which names the member where one is
 * known.
 */
#include "json_format.hpp"

#include <qvkx_host/host.hpp>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_set>

namespace json_format {
namespace {

using nlohmann::json;
using qvkx::host::ArrayPtr;

/// Up to here a double holds every integer.
constexpr std::int64_t largestInteger = std::int64_t(1) << std::numeric_limits<double>::digits;

// Does not return, so a function with a result may end in a call to it.
[[noreturn]] void refuse(const std::string& name, const std::string& reason) {
    throw Error("Member \"" + name + "\" " + reason + ".");
}

// Reading

std::string significantDigitsOf(std::string_view number) {
    // Drops the exponent, the point, the sign and the outer zeros, so that spellings can be
    // compared: "-0.0120e5" becomes "-0.0120", "-00120", "120" and then "12". A zero leaves an
    // empty text.
    std::string digits(number.substr(0, number.find_first_of("eE")));
    std::erase(digits, '.');
    digits.erase(0, digits.find_first_not_of("-0"));
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

/// The digits that a double prints with: as few as identify it, unless a precision is given.
std::string printedDigitsOf(double value, auto... precision) {
    // Enough for 17 digits with sign, point and exponent, which take 24 characters. The callers
    // ask for no more precision than that.
    char text[32];
    const auto printed =
        std::to_chars(text, std::end(text), value, std::chars_format::scientific, precision...);
    return significantDigitsOf({text, printed.ptr});
}

/// Whether a number that the parser has rounded to a double is just one of the ways to print that double.
bool fitsDouble(double rounded, const std::string& written) {
    if (written.find_first_of(".eE") == written.npos)
        return false; // an integer too long for 64 bits
    const std::string digits = significantDigitsOf(written);
    if (digits.size() > std::numeric_limits<double>::max_digits10)
        return false;
    // 0.1 matches the shortest form. 0.10000000000000001 matches only when the double is printed
    // with the same 17 digits. The last comparison accepts what write() produces, so that its
    // files can be read again. A number that was rounded to zero, such as 1e-400, matches none of
    // them.
    return digits == printedDigitsOf(rounded) || digits == printedDigitsOf(rounded, int(digits.size()) - 1) ||
           digits == significantDigitsOf(json(rounded).dump());
}

// A list of one number would be the same array as a plain number, so it goes into a 1-by-1 cell:
// [5] is kept apart from 5, and writeValue() turns the cell back into a list. An empty list
// becomes a 1-by-0 row.
ArrayPtr createList(const std::vector<double>& numbers) {
    ArrayPtr row = vqCreateNumericArray<double>({1, numbers.size()}, numbers);
    if (numbers.size() != 1)
        return row;
    ArrayPtr cell = vqCreateCellMatrix(1, 1);
    vqSetCell(cell.get(), 0, std::move(row));
    return cell;
}

/// Takes the parser's events, since a parsed document no longer shows repeated names or rounded numbers.
class Reader final : public json::json_sax_t {
public:
    std::vector<std::pair<std::string, ArrayPtr>> members;

    // The first object sets the flag and passes; one inside it finds the flag set and is refused.
    bool start_object(std::size_t) override { return std::exchange(m_inObject, true) ? unsupported() : true; }
    bool end_object() override { return true; }

    bool key(std::string& name) override {
        if (!m_names.insert(name).second)
            refuse(name, "occurs twice");
        m_name = name;
        return true;
    }

    bool start_array(std::size_t) override {
        if (!m_name || m_list)
            return unsupported();
        m_list.emplace();
        return true;
    }
    // The list is taken out of m_list before add() runs, since add() refuses a value while a list
    // is open.
    bool end_array() override { return add(createList(*std::exchange(m_list, std::nullopt))); }

    bool number_integer(std::int64_t value) override { // only for what has a minus sign, "-0" included
        // The sign is put back because an integer zero has lost it; other values here are negative
        // already. The range is tested on the integer, before rounding: the limit is 2^53, so
        // -9007199254740993 is refused.
        return addNumber(std::copysign(value, -1), value >= -largestInteger);
    }
    bool number_unsigned(std::uint64_t value) override { return addNumber(value, value <= largestInteger); }
    bool number_float(double value, const std::string& written) override {
        return addNumber(value, fitsDouble(value, written));
    }

    bool boolean(bool value) override { return add(vqCreateLogicalScalar(value)); }
    bool string(std::string& text) override { return add(vqCreateString(text)); }
    bool null() override { return unsupported(); }
    bool binary(json::binary_t&) override { return unsupported(); }

    // Throws, as every refusal here does, so the callbacks never stop the parser by returning
    // false.
    bool parse_error(std::size_t, const std::string&, const json::exception& error) override {
        if (m_name)
            refuse(*m_name, std::string("cannot be read: ") + error.what());
        throw Error(error.what());
    }

private:
    // Declared with a result so that a callback can return the call.
    [[noreturn]] bool unsupported() const {
        if (m_name)
            refuse(*m_name, "is not a number, a truth value, a text or a list of numbers");
        throw Error("The file does not hold a JSON object.");
    }

    bool add(ArrayPtr value) {
        // Without a name the value stands outside an object; with an open list it is something
        // other than a number inside that list.
        if (!m_name || m_list)
            return unsupported();
        // Clearing the name ends the member, so that a later syntax error is not blamed on it.
        members.emplace_back(*std::exchange(m_name, std::nullopt), std::move(value));
        return true;
    }

    bool addNumber(double value, bool fits) {
        // Without a name the number falls through to add(), which reports that there is no object.
        if (m_name && !fits)
            refuse(*m_name, "holds a number that a double cannot hold");
        if (!m_list)
            return add(vqCreateNumericScalar(value));
        m_list->push_back(value);
        return true;
    }

    bool m_inObject = false;
    std::unordered_set<std::string> m_names;
    std::optional<std::string> m_name;         ///< Of the member whose value is being read.
    std::optional<std::vector<double>> m_list; ///< The list that is being read.
};

auto membersOf(std::string_view text) {
    if (text.find('\0') != text.npos) // where the parser would stop without a word
        throw Error("The file holds a NUL character.");
    Reader reader;
    // The result can be ignored, since each failure has thrown by now.
    json::sax_parse(text, &reader);
    return std::move(reader.members);
}

bool isMeantAsJson(const std::string& value) try {
    // A value that opens like a list, an object or a text counts as JSON even when it is
    // malformed, so that the mistake is reported instead of being stored as text. Otherwise it
    // must parse: 12 and true are JSON, hello is text, and so is an empty value.
    return value.find_first_of("[{\"") == 0 || !json::parse(value).is_discarded();
} catch (const json::out_of_range&) {
    return true; // a number, though too large
} catch (const json::parse_error&) {
    return false;
}

// Writing

std::string quote(const std::string& name, const std::string& text) try {
    // dump() adds the quotes and escapes, and throws when the text is not UTF-8.
    return json(text).dump();
} catch (const json::type_error&) {
    refuse(name, "is not valid UTF-8");
}

std::string writeText(const std::string& name, const std::u16string& text) {
    const std::string utf8 = fl::i18n::toUtf8(text);
    // A lone surrogate has no UTF-8 form, so a text that does not survive the way there and back
    // is refused instead of being altered.
    if (fl::i18n::toUtf16(utf8) != text)
        refuse(name, "is not valid UTF-16");
    return quote(name, utf8);
}

json toNumber(const std::string& name, double value) {
    // The library would write such a number as null, which the reader refuses.
    if (!std::isfinite(value))
        refuse(name, "holds a number that is not finite");
    const bool isMinusZero = value == 0 && std::signbit(value);
    // Whole numbers up to 2^53 are written without a fraction, 5 and not 5.0, and lie within what
    // the reader takes as integers. Minus zero stays a double, since an integer would lose its
    // sign.
    const bool isInteger = value == std::trunc(value) && std::abs(value) <= largestInteger && !isMinusZero;
    return isInteger ? json(static_cast<std::int64_t>(value)) : json(value);
}

bool isRow(const vqArray* value, vqClassID classId) {
    // An empty array counts as a row whatever its shape, so a 0-by-0 double is written as [] and
    // read back as 1-by-0.
    return vqIsClass(value, classId) &&
           (vqIsEmpty(value) || (vqGetDimensions(value).size() == 2 && vqGetM(value) == 1));
}

bool isScalar(const vqArray* value, vqClassID classId) {
    return vqIsClass(value, classId) && vqGetNumberOfElements(value) == 1;
}

std::string writeList(const std::string& name, const vqArray* row) {
    json list = json::array();
    for (const double number : vqGetElements<double>(row))
        list.push_back(toNumber(name, number));
    return list.dump();
}

std::string writeValue(const std::string& name, const vqArray* value) {
    if (isScalar(value, vqClassID::Logical))
        return json(vqGetElement<bool>(value, 0)).dump();
    // Must come before the test for a row, which a single double would pass too and be written as
    // [5] instead of 5.
    if (isScalar(value, vqClassID::Double))
        return toNumber(name, vqGetScalar(value)).dump();
    if (isRow(value, vqClassID::Char))
        return writeText(name, vqArrayToString_UTF16(value));
    if (isRow(value, vqClassID::Double))
        return writeList(name, value);
    // The form that createList() gives a list of one number.
    if (isScalar(value, vqClassID::Cell) && isScalar(vqGetCell(value, 0), vqClassID::Double))
        return writeList(name, vqGetCell(value, 0));
    refuse(name, "is not a double, a row of doubles, a truth value or a row of characters");
}

} // namespace

void read(std::string_view text, inWorkSpace_tag* workspace) {
    // Parsing comes before clearing, so that a refused text costs the workspace nothing.
    const auto members = membersOf(text);
    inClearArraysInDesiredWS(workspace);
    for (const auto& [name, value] : members)
        inAssignInDesiredWS(value.get(), name, workspace);
}

std::string write(const inWorkSpace_tag* workspace) {
    std::string members, name;
    qvkx::host::ArrayRef value;
    for (WorkSpaceIterator variables(workspace); variables.get_next_variable(value, name);)
        members +=
            (members.empty() ? "\n  " : ",\n  ") + quote(name, name) + ": " + writeValue(name, value.get());
    return "{" + members + "\n}\n";
}

void assign(const std::string& name, const std::string& value, inWorkSpace_tag* workspace) {
    const auto members =
        membersOf("{" + quote(name, name) + ":" + (isMeantAsJson(value) ? value : quote(name, value)) + "}");
    // A value that begins with a quote is inserted unparsed and may bring a member of its own:
    // "a","y":1 given to x makes {"x":"a","y":1}.
    if (members.size() != 1)
        refuse(name, "is given more than one value");
    inAssignInDesiredWS(members.front().second.get(), name, workspace);
}

} // namespace json_format
