/*
 * Pins down the value arrays that the rest of the host passes around: numbers, logicals, text,
 * cells and structs. Create functions return an owning ArrayPtr, and the access functions work on
 * the raw pointer, checking class and index on each call. Containers own what is put into them,
 * and copies behave as independent values even where they share data. Equality compares class,
 * dimensions and contents.
 */
#include <qvkx_host/values/array.hpp>

#include <qvkx_host/support/script_messages.hpp>
#include <qvkx_host/values/messages.hpp>
#include <testing/arrays.hpp>
#include <testing/errors.hpp>

#include <gmock/gmock.h>

#include <array>
#include <cmath>

using namespace PELKOR::values;
using namespace std::string_literals;
using qvkx::host::ArrayPtr;
using qvkx::host::Dimensions;

namespace {

// Hands the content over to the cell; a null content leaves the cell unset.
ArrayPtr cellOf(ArrayPtr content) {
    auto cell = vqCreateCellMatrix(1, 1);
    vqSetCell(cell.get(), 0, std::move(content));
    return cell;
}

/// Two elements; only the field "a" of the second is set.
ArrayPtr structWith(std::vector<std::string> fields, double a) {
    auto array = vqCreateStructArray({1, 2}, std::move(fields));
    vqSetField(array.get(), 1, "a", vqCreateNumericScalar(a));
    return array;
}

} // namespace

// Arrays have at least two dimensions, and trailing ones beyond the second are dropped. The column
// count is the product of all dimensions after the first, so {2, 3, 4, 1} is kept as {2, 3, 4}
// with 3 * 4 = 12 columns and 24 elements.
TEST(Array, DimensionsAreNormalised) {
    const struct {
        Dimensions given, kept;
        std::size_t columns, count;
    } cases[] = {{{}, {0, 0}, 0, 0},
                 {{3}, {3, 1}, 1, 3},
                 {{2, 3, 4, 1}, {2, 3, 4}, 12, 24},
                 {{1, 1, 1}, {1, 1}, 1, 1},
                 {{0, 5}, {0, 5}, 5, 0}};
    for (const auto& [given, kept, columns, count] : cases) {
        const auto array = vqCreateCellArray(given);
        EXPECT_THAT(kept, testing::ElementsAreArray(vqGetDimensions(array.get())));
        EXPECT_EQ(vqGetM(array.get()), kept[0]);
        EXPECT_EQ(vqGetN(array.get()), columns);
        EXPECT_EQ(vqGetNumberOfElements(array.get()), count);
        EXPECT_EQ(vqIsEmpty(array.get()), count == 0);
    }
}

TEST(Array, ImpossibleArraysAreRefused) {
    constexpr std::size_t huge = std::size_t{1} << 32;
    // The count 2^32 * 2^32 is 2^64, which wraps to 0 in 64 bits, so the product has to be checked
    // before it is used.
    EXPECT_RAISES(vqCreateCellMatrix(huge, huge), TooLarge);
    // Here the count 2^61 still fits, but at 8 bytes each the size in bytes is 2^64 and overflows.
    EXPECT_RAISES(vqCreateNumericMatrix(huge, huge / 8, vqClassID::Double), TooLarge);
    EXPECT_RAISES(vqCreateNumericMatrix(1, 1, vqClassID::Cell), WrongClass);
    EXPECT_RAISES(vqCreateNumericArray({2, 2}, {1.0, 2.0}), SizeMismatch);
    EXPECT_RAISES(vqCreateStringArray({1, 2}, {u"a"}), SizeMismatch);
    EXPECT_RAISES(vqCreateStructArray({1, 1}, {"a", "b", "a"}), DuplicateField);
}

TEST(Array, EveryElementTypeKeepsItsValuesAndItsClass) {
    // Sets the first and last of three elements, so the middle one also proves that new elements
    // start at zero. The extreme values below would be changed by a detour through a narrower
    // type.
    const auto check = []<class T>(T value, std::string_view className) {
        const auto array = vqCreateNumericMatrix(1, 3, *qvkx::host::classOf<T>);
        vqSetElement(array.get(), 0, value);
        vqSetElement(array.get(), 2, value);
        EXPECT_TRUE(vqIsEqual(array.get(), vqCreateNumericArray({1, 3}, {value, T{}, value}).get()));
        EXPECT_EQ(vqGetElements<T>(array.get()).back(), value);
        // A scalar read takes the first element as a double, which for the 64-bit limits means the
        // rounded value on both sides.
        EXPECT_EQ(vqGetScalar(array.get()), static_cast<double>(value));
        EXPECT_TRUE(vqIsA(array.get(), className)) << className;
        // Logical arrays hold elements like the numeric ones but do not count as numeric.
        EXPECT_EQ(vqIsNumeric(array.get()), className != "logical");
    };
    check(true, "logical");
    check(0.1, "double");
    check(0.1F, "single");
    check(std::int8_t{INT8_MIN}, "int8");
    check(std::int16_t{INT16_MIN}, "int16");
    check(INT32_MIN, "int32");
    check(INT64_MIN, "int64");
    check(std::uint8_t{UINT8_MAX}, "uint8");
    check(std::uint16_t{UINT16_MAX}, "uint16");
    check(UINT32_MAX, "uint32");
    check(UINT64_MAX, "uint64");
}

// Access never converts: even a bool is refused by a double array. Wrong classes, indices, field
// names and null arrays each have their own message.
TEST(Array, AWrongAccessIsAnException) {
    const auto number = vqCreateNumericScalar(1.0);
    const auto cell = vqCreateCellMatrix(1, 1);
    const auto record = structWith({"a"}, 1);

    EXPECT_RAISES(vqGetElement<std::int32_t>(number.get(), 0), WrongClass);
    EXPECT_RAISES(vqSetElement(number.get(), 0, true), WrongClass);
    EXPECT_RAISES(vqGetScalar(vqCreateString("1").get()), WrongClass);
    EXPECT_RAISES(vqGetStrings(cell.get()), WrongClass);
    EXPECT_RAISES(vqGetCell(record.get(), 0), WrongClass);
    EXPECT_RAISES(vqSetField(cell.get(), 0, "a", nullptr), WrongClass);
    EXPECT_RAISES(vqGetElement<double>(number.get(), 1), IndexOutOfBounds);
    EXPECT_RAISES(vqSetElement(number.get(), 1, 2.0), IndexOutOfBounds);
    EXPECT_RAISES(vqGetCell(cell.get(), 1), IndexOutOfBounds);
    EXPECT_RAISES(vqSetCell(cell.get(), 1, vqCreateString("freed")), IndexOutOfBounds);
    // The record has two elements, so 2 is the first index outside it.
    EXPECT_RAISES(vqGetField(record.get(), 2, "a"), IndexOutOfBounds);
    EXPECT_RAISES(vqGetField(record.get(), 0, "b"), NoSuchField);
    EXPECT_RAISES(vqGetN(nullptr), NoArray);
    EXPECT_RAISES(vqSetCell(nullptr, 0, nullptr), NoArray);
}

// Unlike the access functions, these tests answer false for a null array or one of another class.
TEST(Array, TestsAnswerForAnyArray) {
    EXPECT_TRUE(vqIsLogicalScalarTrue(vqCreateLogicalScalar(true).get()));
    EXPECT_TRUE(vqIsField(structWith({"a"}, 1).get(), "a"));
    // Includes a number that is not logical, a logical array that is not a scalar, and a struct
    // with another field.
    for (const auto& other : {ArrayPtr(), vqCreateLogicalScalar(false), vqCreateNumericScalar(1),
                              vqCreateNumericArray({1, 2}, {true, true}), vqCreateStructArray({}, {"b"})}) {
        EXPECT_FALSE(vqIsLogicalScalarTrue(other.get()));
        EXPECT_FALSE(vqIsField(other.get(), "a"));
        EXPECT_FALSE(vqIsA(other.get(), "string"));
    }
}

TEST(Array, AChangeIsNeverSeenThroughACopy) {
    const auto numbers = vqCreateNumericScalar(1.0);
    const auto numbersCopy = vqCreateSharedDataCopy(numbers.get());
    // Writing must separate the two arrays first if they share data, or the copy would change too.
    vqSetElement(numbers.get(), 0, 2.0);
    EXPECT_EQ(vqGetScalar(numbersCopy.get()), 1.0);

    const auto record = structWith({"a"}, 1);
    // Clears the field in a temporary deep copy, so the number in the record must remain.
    vqSetField(vqCreateDeepCopy(record.get()).get(), 1, "a", nullptr);
    EXPECT_EQ(vqGetScalar(vqGetField(record.get(), 1, "a")), 1.0);

    const auto cell = cellOf(vqCreateString("old"));
    // The copy is made before the cell changes, so it still holds "old". The cell then contains
    // its former self, and the text is two levels down.
    vqSetCell(cell.get(), 0, vqCreateSharedDataCopy(cell.get())); // makes no cycle
    EXPECT_EQ(vqArrayToStdString(vqGetCell(vqGetCell(cell.get(), 0), 0)), "old");
}

// Reading an unset place gives a 0 by 0 double matrix and not null, so callers can use the result
// directly.
TEST(Array, UnsetCellsAndFieldsHoldTheEmptyMatrix) {
    const auto empty = vqCreateNumericMatrix(0, 0, vqClassID::Double);
    EXPECT_TRUE(vqIsEqual(vqGetCell(cellOf(nullptr).get(), 0), empty.get()));
    EXPECT_TRUE(vqIsEqual(vqGetField(structWith({"a"}, 1).get(), 0, "a"), empty.get()));
}

TEST(Array, TextIsReadFromCharactersAndStringScalars) {
    for (const auto& text : {""s, "Größe"s, "a\0b"s})
        EXPECT_EQ(vqArrayToStdString(vqCreateString(text).get()), text);
    // Length counts UTF-16 units, not the seven bytes of the UTF-8 input.
    EXPECT_EQ(vqGetN(vqCreateString("Größe").get()), 5U);
    EXPECT_EQ(vqArrayToString_UTF16(vqCreateStringScalar(u"x").get()), u"x");

    // A missing string has no text, two strings are not one text, and the number 65 is not taken
    // as a character code.
    EXPECT_RAISES(vqArrayToStdString(vqCreateStringScalar({}).get()), PELKOR::string::MissingNotSupported);
    EXPECT_RAISES(vqArrayToStdString(vqCreateStringArray({2}, {u"a", u"b"}).get()), NotText);
    EXPECT_RAISES(vqArrayToStdString(vqCreateNumericScalar(65).get()), NotText);
}

TEST(Array, EqualityIsByValue) {
    // Builds a fresh set on each call, so equal entries in the two sets cannot be equal merely by
    // being the same array.
    const auto distinctArrays = [] {
        return std::array{
            ArrayPtr(),
            vqCreateNumericScalar(1.0),
            vqCreateNumericScalar(std::nan("")),
            vqCreateNumericScalar(1),
            vqCreateNumericScalar(1U),
            vqCreateNumericArray({1, 2}, {1, 2}),
            vqCreateNumericArray({2, 1}, {1, 2}),
            vqCreateString("a"),
            vqCreateString("b"),
            vqCreateStringScalar(u""),
            vqCreateStringScalar({}),
            cellOf(vqCreateString("a")),
            cellOf(vqCreateString("b")),
            structWith({"a"}, 1),
            structWith({"a", "b"}, 1),
            structWith({"a", "c"}, 1),
            structWith({"a", "b"}, 2),
        };
    };
    // Each entry must equal its own counterpart and no other. That covers null with null and NaN
    // with NaN, and it separates the same number in different classes, a row from a column, and an
    // empty string from a missing one.
    const auto left = distinctArrays(), right = distinctArrays();
    for (std::size_t i = 0; i < left.size(); ++i)
        for (std::size_t j = 0; j < right.size(); ++j)
            EXPECT_EQ(vqIsEqual(left[i].get(), right[j].get()), i == j) << i << " and " << j;

    // The order of fields does not matter, although their names do, and the two zeros are equal.
    EXPECT_TRUE(vqIsEqual(structWith({"a", "b"}, 1).get(), structWith({"b", "a"}, 1).get()));
    EXPECT_TRUE(vqIsEqual(vqCreateNumericScalar(0.0).get(), vqCreateNumericScalar(-0.0).get()));
}
