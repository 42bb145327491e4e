#include <qvkx/model/kx/data/adapter/cpp_adapter.hpp>

#include <qvkx/model/kxid/opaque_copy.hpp>

#include <testing/errors.hpp>
#include <testing/memory_adapter.hpp>
#include <testing/registries.hpp>

#include <gmock/gmock.h>

namespace {

using namespace kx::data::adapter;
using namespace qvkx::test;
using kxid::broker::Resource;
using rz0::messages::InvalidValue;
using testing::ElementsAre;

struct CPPAdapterTest : OlderAdaptersTest {
    CPPAdapter wrap(DictAdapterPtr compiled) {
        return CPPAdapter::Builder(model).setAdapterPtr(compiled).create();
    }

    std::shared_ptr<MemoryAdapter> memory = std::make_shared<MemoryAdapter>();
    CPPAdapter adapter = wrap(memory);
    std::u16string uri = u"dir/a.mem#TAG";
    Resource resource = Resource::createResourceFromURI(uri, model);
    AdapterDiagnostic status = AdapterDiagnostic::NoDiagnostic;
    std::u16string message = u"untouched";
};

TEST_F(CPPAdapterTest, BothFormsReachTheAdapterWithTheBarePath) {
    const auto object = kxid::Opaque::create(model);
    memory->writable = false;

    EXPECT_TRUE(adapter->isReadable(resource, &status, &message));
    EXPECT_FALSE(adapter->isWritable(resource, &status, &message));
    EXPECT_TRUE(adapter->isEmpty(resource, &status, &message));
    adapter->update(resource, u"x", object, &status, &message);
    EXPECT_EQ(adapter->read(resource, u"x", &status, &message), object);
    EXPECT_EQ(adapter->find(resource, {}, &status, &message, model).size(), 1u);
    adapter->save(resource, {}, &status, &message);
    EXPECT_EQ(adapter->create(resource, object, &status, &message), u"");
    adapter->discard(resource, u"x", &status, &message);
    const auto byResource = std::exchange(memory->requests, {});

    uri += u"&VALUESRC";
    EXPECT_TRUE(adapter->isURIReadable(uri, &status, &message));
    EXPECT_FALSE(adapter->isURIWritable(uri, &status, &message));
    EXPECT_TRUE(adapter->isEmptyURI(uri, &status, &message));
    adapter->updateURI(uri, u"x", object, &status, &message);
    EXPECT_EQ(adapter->readURI(uri, u"x", &status, &message), object);
    EXPECT_EQ(adapter->findURI(uri, {}, &status, &message, model).size(), 1u);
    adapter->saveURI(uri, {}, &status, &message);
    EXPECT_EQ(adapter->createURI(uri, object, &status, &message), u"");
    adapter->discardURI(uri, u"x", &status, &message);

    EXPECT_THAT(byResource,
                ElementsAre("isReadable dir/a.mem", "isWritable dir/a.mem", "isEmpty dir/a.mem",
                            "update dir/a.mem", "read dir/a.mem", "find dir/a.mem", "save dir/a.mem"));
    EXPECT_EQ(memory->requests, byResource);
    EXPECT_EQ(adapter->getCheckSum(resource), u"Memory sum of dir/a.mem");
    EXPECT_EQ(adapter->getCheckSumURI(uri), u"Memory sum of dir/a.mem");
    EXPECT_EQ(message, u"untouched");
}

TEST_F(CPPAdapterTest, ByDefaultAnAdapterIsReadyAndCannotSave) {
    EXPECT_TRUE(adapter->isReady(resource) && adapter->isURIReady(uri));
    memory->DictionaryAdapter::save(uri, {}, &status, &message);
    EXPECT_EQ(status, AdapterDiagnostic::Unsupported);
    EXPECT_EQ(message, u"untouched");
}

TEST_F(CPPAdapterTest, EntityKindsAreTheRegistrysOwn) {
    memory->entityKinds = {u"kxid.Opaque", u"unknown", u"kxid.function", u"kxid.BusType"};
    const auto bus = registry->getEntityKindValue(u"kxid.BusType");
    const auto function = registry->getEntityKindValue(u"kxid.Function");

    EXPECT_THAT(adapter->getSupportedEntityKinds(),
                ElementsAre(registry->getEntityKindValue(u"kxid.Opaque"), bus));
    EXPECT_TRUE(adapter->anySupported({function, bus}));
    EXPECT_FALSE(adapter->anySupported({function}));
    EXPECT_FALSE(adapter->anySupported({}));
}

TEST_F(CPPAdapterTest, FoundEntitiesReferAcrossModelsAndMayLackAKind) {
    memory->objects = {{u"a", kxid::Opaque::create(memory->model)},
                       {u"b", kxid::OpaqueCopy::create(memory->model)}};
    const auto entities = adapter->findURI(uri, {}, &status, &message, model);

    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(entities[0]->getModel(), model);
    EXPECT_EQ(entities[0]->getEntKind(), registry->getEntityKindValue(u"kxid.Opaque"));
    EXPECT_FALSE(entities[1]->getEntKind());
    EXPECT_EQ(entities[1]->getIDWithinSource(), u"b");
    EXPECT_EQ(entities[1]->getEntityObject(), memory->objects[u"b"]);
}

TEST_F(CPPAdapterTest, ABadRecordIsRefusedAndEveryRecordIsFreed) {
    struct Counted : DiscoveredEntityInfo {
        Counted(rz::zero::ModelElement object, int& count)
            : DiscoveredEntityInfo(object, u"id"), count(++count) {}
        ~Counted() override { --count; }
        int& count;
    };
    struct Finder : MemoryAdapter {
        std::vector<DiscoveredEntityInfo*> find(const std::u16string&, const Texts&, AdapterDiagnostic*,
                                                std::u16string*) const override {
            return records;
        }
        std::vector<DiscoveredEntityInfo*> records;
    };
    const auto finder = std::make_shared<Finder>();
    adapter = wrap(finder);
    const auto good = kxid::Opaque::create(model), dead = kxid::Opaque::create(model);
    dead->destroy();
    const std::size_t elements = model->size();

    int live = 0;
    for (Counted* bad : {static_cast<Counted*>(nullptr), new Counted({}, live), new Counted(dead, live)}) {
        finder->records = {new Counted(good, live), bad, new Counted(good, live)};
        EXPECT_RAISES(adapter->findURI(uri, {}, &status, &message, model), InvalidValue);
    }
    EXPECT_EQ(live, 0);
    EXPECT_EQ(model->size(), elements);
}

TEST_F(CPPAdapterTest, ExternalSourcesBecomeResources) {
    const auto sources = adapter->getResourceToExternalSources(resource, model);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0]->getResourceKindTag(), u"#TAG");
    EXPECT_EQ(sources[1]->getInGenericFormat(), u"dir/a.mem.b");
}

TEST_F(CPPAdapterTest, WhatARequestNeedsMustBeThere) {
    EXPECT_RAISES(wrap(nullptr)->getName(), InvalidValue);
    EXPECT_RAISES(adapter->isReady({}), InvalidValue);
    EXPECT_RAISES(adapter->anySupported({{}}), InvalidValue);
    EXPECT_RAISES(adapter->getResourceToExternalSources(resource, {}), InvalidValue);
}

} // namespace
