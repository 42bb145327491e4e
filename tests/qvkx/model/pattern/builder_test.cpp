/*
 * Checks that builders turn recorded settings into elements, trees included, and that what is
 * refused leaves no trace. Settings gather in a builder without touching the model; create() then
 * makes the element together with the children whose builders were nested in it. The failure cases
 * look at both sides: the builder afterwards, and the number of elements in the model.
 */
#include "sample_classes.hpp"

#include <qvkx/data_adapter.hpp>

#include <testing/errors.hpp>

namespace sample {
namespace {

using namespace rz::zero;
using namespace rz0::messages;
using Builders = Fixture;

std::unique_ptr<ModelElement::Builder> labelled(const std::u16string& label) {
    // The nested builder gets no model of its own, so the tree is built in the model of the
    // outermost builder.
    auto builder = std::make_unique<Parcel::Builder>();
    builder->setLabel(label);
    return builder;
}

TEST_F(Builders, BuildATreeAndCanBuildItAgain) {
    Shelf::Builder builder(model);
    builder.setCode(u"read-only").addTags(u"b").addTags(u"a").addTags(u"b");
    builder.addIndex(labelled(u"x")).addRow(labelled(u"1")).addRow(labelled(u"2"));
    builder.setTop(labelled(u"replaced")).setTop(labelled(u"top"));

    for (const Shelf& built : {builder.create(), builder.create()}) {
        EXPECT_EQ(built->getCode(), u"read-only");
        EXPECT_EQ(built->getTags().size(), 2u);
        EXPECT_EQ(built->getIndex()[u"x"]->container(), built);
        EXPECT_EQ(built->getRow()[1]->getLabel(), u"2");
        EXPECT_EQ(Item::cast(built->getTop())->getLabel(), u"top");
    }
    // A tree is one shelf, one index entry, two rows and one top, so two trees make 10 and the
    // fixture's shelf is the 11th. The replaced top is not built.
    EXPECT_EQ(model->size(), 11u);
    EXPECT_FALSE(Shelf::cast(builder.doCreate(true, {}))->hasRow());
}

TEST_F(Builders, UseOnlyWhatWasGiven) {
    Parcel::Builder builder(model);
    // A label passed this way does not count as given: the getter and the created parcel both show
    // an empty one.
    builder.doSetLabel(u"pending");
    builder.setOrAdd(Item::metaClass()->findProperty(u"Secret"), Value::of(true));
    builder.setLink(shelf).setContent(nullptr);
    EXPECT_EQ(builder.getLabel(), u"");

    const Parcel parcel = builder.create();
    EXPECT_EQ(parcel->getLabel(), u"");
    EXPECT_TRUE(parcel->getSecret() && parcel->getLink() == shelf && !parcel->hasContent());
}

TEST_F(Builders, RefuseWhatDoesNotFitAndKeepNothingOfIt) {
    Shelf::Builder builder(model);
    const auto row = Shelf::metaClass()->findProperty(u"Row");
    const auto code = Shelf::metaClass()->findProperty(u"Code");
    std::unique_ptr<ModelElement::Builder> wrong = std::make_unique<Shelf::Builder>();
    EXPECT_RAISES(builder.setOrAdd(row, wrong), CannotAddIncompatibleTypes);
    EXPECT_RAISES(builder.setOrAdd(code, wrong), InvalidValue);
    // The refused builder was not moved from, so the caller still owns it.
    EXPECT_TRUE(wrong);
    EXPECT_RAISES(builder.setOrAdd(row, Value::of(item(u"a"))), InvalidValue);
    EXPECT_RAISES(builder.setOrAdd(code, Value::of(true)), CannotCastIncompatibleTypes);
    EXPECT_RAISES(builder.setOrAdd(Item::metaClass()->findProperty(u"Label"), Value::of(u"a")),
                  NoSuchProperty);
    EXPECT_FALSE(builder.isGiven(row->getIndex()) || builder.isGiven(code->getIndex()));
}

TEST_F(Builders, LeaveNoElementBehindWhenTheyFail) {
    EXPECT_RAISES(Shelf::Builder(model).addIndex(labelled(u"a")).addIndex(labelled(u"a")).create(),
                  UniquenessConstraint);
    EXPECT_RAISES(Shelf::Builder(model).create(shelf->getUuid()), DuplicateUuid);
    EXPECT_RAISES(Shelf::Builder().create(), CannotCreateWithoutModel);
    EXPECT_RAISES(shelf->createIntoRow(Shelf::Builder()), CannotAddIncompatibleTypes);
    EXPECT_EQ(model->size(), 1u);
}

} // namespace
} // namespace sample
