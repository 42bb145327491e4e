#include <qvkx/model/kx/data/adapter/classes.hpp>

#include <qvkx/metamodel/meta_package.hpp>
#include <qvkx/model/pattern/body.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/workspace.hpp>

#include <testing/errors.hpp>

#include <gmock/gmock.h>

#include <functional>

namespace kx::data::adapter {
namespace {

using rz::zero::Model;
using rz::zero::Value;
namespace meta = rz::zero::meta;
using testing::ElementsAre;

TEST(Records, ARenamedVariantControlJoinsThoseThatHaveTheName) {
    const Model model = Model::createTransientModel();
    const auto report = ConditionControlChangeReport::create(model);
    const auto add = [&](const std::u16string& name) {
        return report->createIntoVariants(ConditionControlChangeEntry::Builder().setName(name));
    };
    const auto named = [&](std::u16string_view name) {
        std::vector<ConditionControlChangeEntry> entries;
        for (auto [entry, end] = report->getVariants().equal_range(name); entry != end; ++entry)
            entries.push_back(entry->second);
        return entries;
    };
    const auto first = add(u"mode"), second = add(u"mode"), third = add(u"gear");
    {
        const rz::zero::Transaction abandoned = model->beginTransaction();
        first->setName(u"gear");
        EXPECT_THAT(named(u"mode"), ElementsAre(second));
        EXPECT_THAT(named(u"gear"), ElementsAre(third, first));
    }
    EXPECT_THAT(named(u"mode"), ElementsAre(first, second));
    EXPECT_THAT(named(u"gear"), ElementsAre(third));
}

TEST(Records, BoxedWorkspacesCompareByIdentityAndHashAlike) {
    const WorkspacePtr one = inCreateWorkspace(1), other = inCreateWorkspace(1);
    EXPECT_EQ(Value::of(one), Value::of(one));
    EXPECT_NE(Value::of(one), Value::of(other));
    EXPECT_EQ(Value::of(one).hash(), 0u);
    EXPECT_EQ(Value::of(std::vector{one}).hash(), 0xe6546b64u);
    EXPECT_RAISES(Value::of(one).getValue<Model>(), rz0::messages::CannotCastIncompatibleTypes);
}

TEST(Records, AKeyIsRefusedWhileItsMapBelongsToAProxy) {
    using namespace rz0::messages;
    using Element = rz::zero::ModelElement;
    const Model model = Model::createTransientModel();
    const auto registry = AdapterRegistry::create(model);
    const auto cache = TestCacheManager::create(model);
    const auto entry =
        registry->createIntoAdapterRoster(AdapterRegistryEntry::Builder().setResourceKindString(u"old"));
    const auto kind =
        registry->createIntoEntityKindRoster(kxid::broker::EntityKindEntry::Builder().setKey(u"old"));
    const auto pair = cache->createIntoWksMap(TestSourceWorkspacePair::Builder().setSourceSection(u"old"));
    registry->convertToProxy(AdapterRegistry::create(model)->getPersistentProxyId(true));
    cache->convertToProxy(TestCacheManager::create(model)->getPersistentProxyId(true));

    const std::pair<Element, std::function<void()>> rekeyings[] = {
        {entry, [&] { entry->setResourceKindString(u"new"); }},
        {kind, [&] { kind->setKey(u"new"); }},
        {pair, [&] { pair->setSourceSection(u"new"); }}};
    for (const auto& [child, rekey] : rekeyings) {
        SCOPED_TRACE(fl::i18n::toUtf8(child->getMetaClass()->getName()));
        EXPECT_RAISES(rekey(), CannotModifyProxy);
        {
            const Model::Freezer frozen(model); // the proxy is refused before any change is begun
            EXPECT_RAISES(rekey(), CannotModifyProxy);
        }
        const meta::Property key = child->getPropertyByIndex(1);
        EXPECT_RAISES(child->setPropertyValue(key, Value::of(u"new"), Element::Impl::PRIVATE_ACCESS),
                      CannotModifyProxy);
        EXPECT_EQ(child->getPropertyValue(key, Element::Impl::PRIVATE_ACCESS), Value::of(u"old"));

        const Value map = child->container()->getPropertyValue(child->containmentFeature(),
                                                               Element::Impl::NO_PROXY_RESOLVE);
        const auto& view = dynamic_cast<const rz::zero::GenericMapInterface&>(
            *dynamic_cast<rz::zero::ReferenceCollection&>(map.getCollection()).getGenericInterface());
        EXPECT_EQ(view.genericGet(Value::of(u"old")), child);
        EXPECT_FALSE(view.genericGet(Value::of(u"new")));
    }
}

// Of every class: a property that holds no element is left to the framework's default, and a class that
// references nothing lets go of nothing, even once dead.
TEST(Records, PlainValuesHaveNoInverseEndsAndAClassOfThemNoIncomingOnes) {
    using Default = rz::zero::ModelElement::Impl;
    using qvkx::test::errorText;
    const Model model = Model::createTransientModel();
    int classes = 0, referring = 0;
    for (const meta::NamedElement& named : MetaPackageKx_data_adapter::getInstance().getHandles()) {
        const meta::Class metaClass = meta::Class::cast(named);
        if (!metaClass || metaClass->isAbstract())
            continue;
        SCOPED_TRACE(fl::i18n::toUtf8(metaClass->getQualifiedName()));
        const rz::zero::ModelElement element = metaClass->instantiateBuilder(model)->create();
        bool references = false;
        for (const meta::Property& property : metaClass->getAllProperties()) {
            if (property->getType()->isClass()) {
                references |= !property->isComposite() && !property->isDerived();
                continue;
            }
            EXPECT_EQ(errorText([&] { element->inverseAdd(element, property); }),
                      errorText([&] { element->Default::inverseAdd(element, property); }));
            EXPECT_EQ(errorText([&] { element->inverseRemove(element, property); }),
                      errorText([&] { element->Default::inverseRemove(element, property); }));
        }
        element->destroy();
        ASSERT_FALSE(element);
        auto* body = dynamic_cast<qvkx::ReflectiveBody*>(element.get());
        ASSERT_TRUE(body);
        ++classes;
        referring += references;
        if (references)
            EXPECT_RAISES(body->disassociateIncoming(), rz0::messages::CannotModifyDeadElement);
        else
            EXPECT_NO_THROW(body->disassociateIncoming());
    }
    EXPECT_GT(referring, 0);
    EXPECT_GT(classes, referring);
    const AdapterError error = AdapterError::create(model);
    const meta::Property own = AdapterError::metaClass()->findProperty(u"ErrorMessage");
    EXPECT_RAISES(error->inverseAdd(error, own), rz0::messages::NoSuchProperty);
}

} // namespace
} // namespace kx::data::adapter
