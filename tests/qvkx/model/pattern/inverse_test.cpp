// A reference and a child whose other end is a collection, which calls their inverse operations.

#include <qvkx/data_adapter.hpp>
#include <qvkx/metamodel/weaving/class_record.hpp>
#include <qvkx/metamodel/weaving/weaver.hpp>
#include <qvkx/model/pattern/kinds/collection_kinds.hpp>

#include <testing/errors.hpp>
#include <testing/sample_metamodel.hpp>

#include <gtest/gtest.h>

namespace qvkx::test {

/// Elements whose property `back()` holds the owner. The host's set keeps that end in step; the library's
/// classes have no such kind. The property is named by a function, so that its class may come later.
template <const meta::Property& (*back)()>
class OtherEnds final : public CollectionSlot {
public:
    using Entry = ModelElement;
    static constexpr ValueFlags valueFlags = ValueFlags::Set;

    // Calls back() when a slot is constructed, not when the template is named, so a declaration of
    // that function is enough at the point of use.
    OtherEnds(ModelElement::Impl* owner, const meta::Property& property)
        : CollectionSlot(owner, property), m_set(owner, property, back()) {}

    rz::zero::UnorderedElementSet<ModelElement>& get(Site) const { return m_set; }

private:
    rz::zero::AbstractOwnedCollection& entries() const override { return m_set; }
    // The detached slot keeps the entry type and the opposite property but has no owner.
    std::unique_ptr<CollectionSlot> createDetached(const meta::Property& property) const override {
        return std::make_unique<OtherEnds>(nullptr, property);
    }

    // Mutable because the const accessors hand out the set for changing as well as for reading.
    mutable rz::zero::UnorderedElementSet<ModelElement> m_set;
};

} // namespace qvkx::test

namespace opposites {
namespace {

using namespace rz::zero;
using namespace rz0::messages;
using Tag = ModelElement::Impl::ReflectionPrivateTag;

// Declared ahead because ClubProperties needs them as template arguments while Member, whose
// properties they return, needs Club. The definitions follow once both classes are complete.
const meta::Property& home();
const meta::Property& ward();

struct ClubProperties : qvkx::Properties {
    QVKX_PROPERTY(Members, members, test::OtherEnds<home>);
    QVKX_PROPERTY(Keepers, keepers, test::OtherEnds<ward>);
};

class Club : public qvkx::Element<Club, ClubProperties> {
public:
    class Impl;
};

class Club::Impl : public qvkx::ElementBody<Club> {
public:
    static constexpr auto description() {
        return qvkx::describe<Club>("00000000-0000-3000-8000-000000000021");
    }
};

struct MemberProperties : qvkx::Properties {
    QVKX_PROPERTY(Home, home, Reference<Club>);
    QVKX_PROPERTY(Ward, ward, Child<Club>);
};

class Member : public qvkx::Element<Member, MemberProperties> {
public:
    class Impl;
};

class Member::Impl : public qvkx::ElementBody<Member> {
public:
    static constexpr auto description() {
        return qvkx::describe<Member>("00000000-0000-3000-8000-000000000022");
    }
};

const meta::Property& home() {
    return qvkx::metaProperty<Member, MemberProperties::Home>();
}

const meta::Property& ward() {
    return qvkx::metaProperty<Member, MemberProperties::Ward>();
}

struct Opposites : testing::Test {
    // Registers both classes before the first element is created. The function-local statics are
    // initialised once and keep the records and the handles for the rest of the process, even if
    // the set-up runs again.
    static void SetUpTestSuite() {
        using namespace qvkx::weaving;
        static const PackageRecord packages[] = {{"opposites", classRecords(qvkx::TypeList<Club, Member>())}};
        static const auto handles =
            weave({"00000000-0000-3000-8000-000000000020", "test:opposites", packages});
    }

    // Reads the stored reference without resolving it, so the check does not itself turn a proxy
    // into its element.
    static Club storedHome(const Member& member) {
        return member->getPropertyValue(home(), Tag::NO_PROXY_RESOLVE).getValue<Club>();
    }

    Model model = Model::create();
    Member member = Member::create(model);
    Club club = Club::create(model), other = Club::create(model);
};

TEST_F(Opposites, AReferenceFollowsTheSetAtItsOtherEndAndComesBackOnUndo) {
    club->getMembersMutable().insert(member);
    EXPECT_EQ(member->getHome(), club);
    {
        const Transaction abandoned = model->beginTransaction();
        // The member now stands in the sets of both clubs, since the insertion changes its single
        // home but does not take it out of the first set. That is why the erase below still finds
        // it.
        other->getMembersMutable().insert(member);
        EXPECT_EQ(member->getHome(), other);
        club->getMembersMutable().erase(club->getMembers().find(member));
        EXPECT_FALSE(member->hasHome()); // leaving its former club empties it, though it moved on
    }
    EXPECT_EQ(member->getHome(), club);
    EXPECT_TRUE(club->getMembers().find(member) != club->getMembers().end());
    EXPECT_TRUE(other->getMembers().empty());
}

TEST_F(Opposites, AChildTakesTheElementThatTheSetAddsAndLetsGoOfTheFormerOne) {
    // Starts with a ward in place, so that the insertion has to displace one: other must lose its
    // container when club gains one.
    member->setWard(other);
    club->getKeepersMutable().insert(member);
    EXPECT_EQ(member->getWard(), club);
    EXPECT_TRUE(club->container() == member && club->containmentFeature() == ward());
    EXPECT_FALSE(other->container());
}

TEST_F(Opposites, TheInverseEndRefusesAnElementOfAnotherClass) {
    member->setHome(club);
    member->setWard(other);
    const Member stranger = Member::create(model);
    // Home and Ward take a Club and the stranger is a Member. The refusal must come before the old
    // value is given up, which is why both ends are compared afterwards.
    EXPECT_RAISES(member->inverseAdd(stranger, home()), CannotAddIncompatibleTypes);
    EXPECT_RAISES(member->inverseAdd(stranger, ward()), CannotAddIncompatibleTypes);
    EXPECT_TRUE(member->getHome() == club && member->getWard() == other && other->container() == member);
}

TEST_F(Opposites, ResolvingTheSetPutsTheOwnerInPlaceOfTheProxyThatStoodForIt) {
    const Member stray = Member::create(model);
    // Two proxies face each other here: the member's home stands for club, and club's set will
    // hold a proxy for the member. Resolving the set's entry must therefore settle both ends at
    // once.
    member->setHome(qvkx::test::makeProxy(model, club));
    stray->setHome(qvkx::test::makeProxy(model, other));
    // Kept so that the last checks can tell the very same proxy from another one for the same
    // club.
    const Club proxy = storedHome(stray);
    club->getMembersMutable().insert(qvkx::test::makeProxy(model, member));
    club->getMembersMutable().insert(qvkx::test::makeProxy(model, stray));

    club->getMembersMutable().resolveAll();
    EXPECT_EQ(storedHome(member), club);
    EXPECT_TRUE(club->getMembers().find(member) != club->getMembers().end());
    // The stray's proxy names another club, so neither end is resolved.
    EXPECT_EQ(storedHome(stray), proxy);
    // The set still holds the proxy for the stray, which is a different element from the stray
    // itself, so the lookup fails.
    EXPECT_TRUE(club->getMembers().find(stray) == club->getMembers().end());
}

} // namespace
} // namespace opposites
