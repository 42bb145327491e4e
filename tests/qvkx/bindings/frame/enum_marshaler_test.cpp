/*
 * Converts enumeration values between script arrays and typed values, as lists and as at most one
 * value. Names are first turned into an array of members, which is then read as a sequence or a
 * set. Input that does not fit raises CannotCastIncompatibleTypes.
 */
#include <qvkx/bindings/frame/enum_marshaler.hpp>

#include <qvkx/model/kx/data/adapter/enumerations.hpp>

#include <testing/errors.hpp>
#include <testing/scripts.hpp>

#include <gmock/gmock.h>

namespace {

using namespace qvkx::host;
using namespace qvkx::test;
using namespace rz::zero;
using kx::data::adapter::AdapterDiagnostic;
using rz0::messages::CannotCastIncompatibleTypes;
using testing::ElementsAre;
using enum AdapterDiagnostic;

class EnumMarshaler : public ScriptTest {
protected:
    const qi::PolicyBasedEnumValueMarshaler<AdapterDiagnostic> marshaler;
    // The repeated name tells sequences and sets apart.
    const ArrayPtr names = createTextList({{u"Inaccessible", u"GenericFailure", u"Inaccessible"}});
};

TEST_F(EnumMarshaler, ReadsListsOfMembersOrOfNames) {
    const ArrayPtr members = marshaler.fromValueVector(marshaler.toValueVector(names.get()));
    EXPECT_EQ(formOf(members), "kx.data.adapter.AdapterDiagnostic 1x3");
    // The sequence keeps order and repetition. The set drops the repetition and sorts by
    // enumeration value, so GenericFailure comes first.
    EXPECT_THAT(marshaler.toUnmanagedSequenceValue(members.get()).getValue<std::vector<AdapterDiagnostic>>(),
                ElementsAre(Inaccessible, GenericFailure, Inaccessible));
    EXPECT_THAT(marshaler.toUnmanagedSetValue(members.get()).getValue<std::set<AdapterDiagnostic>>(),
                ElementsAre(GenericFailure, Inaccessible));
    EXPECT_RAISES(marshaler.toValueVector(number(1).get()), CannotCastIncompatibleTypes);
    // A null pointer gets a plain false and raises nothing.
    EXPECT_FALSE(marshaler.isCorrectType(nullptr));
}

TEST_F(EnumMarshaler, ReadsAndWritesAtMostOneValue) {
    // An empty array stands for no value, and converts back to an empty array of the enumeration
    // class.
    const Value absent = marshaler.scalarFromVqArray(nothing().get());
    EXPECT_EQ(absent.getKind(), MultiplicityKind::Absent);
    EXPECT_EQ(formOf(marshaler.scalarToVqArray(absent)), "kx.data.adapter.AdapterDiagnostic 0x0");
    EXPECT_EQ(marshaler.scalarFromVqArray(number(5).get()).getValue<AdapterDiagnostic>(), NoDiagnostic);
    EXPECT_RAISES(marshaler.scalarFromVqArray(names.get()), CannotCastIncompatibleTypes);
    // A set is refused where one value is expected.
    EXPECT_RAISES(marshaler.scalarToVqArray(marshaler.toUnmanagedSetValue(names.get())),
                  CannotCastIncompatibleTypes);
    // A member of a different enumeration is refused as well.
    EXPECT_RAISES(marshaler.scalarToVqArray(Value::of(kx::data::adapter::ChangeType::Modify)),
                  CannotCastIncompatibleTypes);
}

} // namespace
