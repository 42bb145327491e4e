/*
 * Covers arrays of objects and enumeration arrays, which have a declared class and either object
 * slots or an underlying number array. A small class hierarchy with multiple bases serves as test
 * data. Writing checks the object against the declared class, and omSetClassOfHeterogeneousArray
 * later narrows that class to fit the contents.
 */
#include <qvkx_host/values/object_array.hpp>

#include <qvkx_host/values/messages.hpp>
#include <testing/arrays.hpp>
#include <testing/errors.hpp>

using namespace PELKOR::values;
using namespace qvkx::host;

namespace {

// Bases are given as pointers, so they must outlive the class. The constants below are defined
// bases first for that reason.
struct Class : ObjectClass {
    Class(std::string name, std::vector<const ObjectClass*> bases = {})
        : ObjectClass(std::move(name), std::move(bases)) {}
};

const Class shape("Shape");
const Class printable("Printable");
const Class polygon("Polygon", {&shape});
const Class square("Square", {&printable, &polygon});
const Class triangle("Triangle", {&printable, &polygon});
const Class circle("Circle", {&shape});

// Refers to its class without owning it; the constants above and below last for the whole run.
struct Object : brel::COSInterface {
    explicit Object(const Class& type) : type(type) {}
    const ObjectClass& objectClass() const noexcept override { return type; }

    const Class& type;
};

brel::COSInterfacePtr make(const Class& type) {
    return std::make_shared<Object>(type);
}

// Starts from Shape so that either object fits its slot, then narrows to what both have in common.
// Both slots are filled before narrowing.
std::string_view commonClass(const Class& first, const Class& second) {
    const auto array = omCreateBRELMatrix(1, 2, shape);
    omSetArrayElement(array.get(), 0, make(first));
    omSetArrayElement(array.get(), 1, make(second));
    omSetClassOfHeterogeneousArray(array.get());
    return vqGetClassName(array.get());
}

} // namespace

TEST(ObjectArray, HasItsClassEvenWhenEmpty) {
    const auto array = omCreateBRELEmpty(square);
    // With no objects to judge by, narrowing keeps the declared class.
    omSetClassOfHeterogeneousArray(array.get());
    EXPECT_TRUE(vqIsClass(array.get(), "Square"));
    // vqIsClass wants the exact class, while vqIsA also accepts a base, here through Polygon.
    EXPECT_FALSE(vqIsClass(array.get(), "Shape"));
    EXPECT_TRUE(vqIsA(array.get(), "Shape"));
    EXPECT_FALSE(vqIsA(array.get(), "Circle"));
}

TEST(ObjectArray, NarrowsToTheMostDerivedCommonClass) {
    EXPECT_EQ(commonClass(square, square), "Square");
    // Both classes also share Printable and list it first, but it is not a Shape, as the array was
    // declared. Polygon is, and it is more derived than Shape.
    EXPECT_EQ(commonClass(square, triangle), "Polygon");
    EXPECT_EQ(commonClass(polygon, square), "Polygon");
    EXPECT_EQ(commonClass(square, circle), "Shape");
}

TEST(ObjectArray, CopiesShareTheObjectsButNotTheSlots) {
    const auto object = make(square);
    const auto array = omCreateBRELScalar(object);
    const auto copy = vqCreateDeepCopy(array.get());
    // Replaces the slot in the array only; the deep copy goes on pointing to the first object.
    // Equality goes by the identity of the object, so two separate squares differ.
    omSetArrayElement(array.get(), 0, make(square));
    EXPECT_EQ(omGetArrayElement(copy.get(), 0), object);
    EXPECT_TRUE(vqIsEqual(copy.get(), omCreateBRELScalar(object).get()));
    EXPECT_FALSE(vqIsEqual(copy.get(), array.get()));
}

TEST(ObjectArray, NeverHoldsOrGivesAWrongObject) {
    const auto array = omCreateBRELMatrix(1, 1, polygon);
    EXPECT_RAISES(omSetArrayElement(array.get(), 0, make(circle)), WrongObjectClass);
    EXPECT_RAISES(omSetArrayElement(array.get(), 0, nullptr), NoObject);
    EXPECT_RAISES(omSetArrayElement(array.get(), 1, make(square)), IndexOutOfBounds);
    // The refused writes above left the slot unset, and an unset slot raises an error instead of
    // giving null.
    EXPECT_RAISES(omGetArrayElement(array.get(), 0), NoObject);
    EXPECT_RAISES(omGetArrayElement(vqCreateString("a").get(), 0), WrongClass);
    EXPECT_EQ(omGetUnderlyingArray(array.get()), nullptr);
}

TEST(ObjectArray, AnEnumerationStandsForACopyOfItsNumbers) {
    static const Class colour("Colour");
    const auto numbers = vqCreateNumericArray({1, 2}, {3, 4});
    const auto array = omCreateBuiltinBasedArrayFromUnderlyingArray(colour, numbers.get());
    // Changes the source after the enumeration was made. The enumeration still reads 4, and one
    // made from the changed numbers is not equal to it.
    vqSetElement(numbers.get(), 1, 5);

    EXPECT_TRUE(omIsBREL(array.get()) && vqIsClass(array.get(), "Colour"));
    EXPECT_EQ(vqGetN(array.get()), 2U);
    EXPECT_EQ(vqGetElement<std::int32_t>(omGetUnderlyingArray(array.get()), 1), 4);
    EXPECT_FALSE(
        vqIsEqual(array.get(), omCreateBuiltinBasedArrayFromUnderlyingArray(colour, numbers.get()).get()));
    // The elements are numbers, so there is no object to hand out even at a valid index.
    EXPECT_RAISES(omGetArrayElement(array.get(), 0), NoObject);
}
