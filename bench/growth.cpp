/*
 * Times operations on something that already holds, or grows to, `range(0)` entries, to show how
 * far the cost of one depends on their number. Names and sources are prepared before the timed
 * loop. Where an iteration does many operations, it reports their number in a counter, by which
 * its time is later divided.
 */
#include "figures.hpp"
#include "fixtures.hpp"

namespace qvkx::bench {
namespace {

using benchmark::State;

std::vector<std::u16string> sourcesOf(const CompiledAdapter& adapter, std::size_t first, std::size_t count) {
    std::vector<std::u16string> sources;
    while (sources.size() < count)
        sources.push_back(adapter.source(first + sources.size()));
    return sources;
}

// The visitors fall all over the open sources, so that no one path through them stays in the cache.
void openAndClose(State& state) {
    const CompiledAdapter adapter;
    const auto residents = sourcesOf(adapter, 0, state.range(0));
    // Numbering goes on where the residents end, so no visitor is open already. There are 100,000
    // of them at either size, so that going through their texts weighs the same in both runs.
    const auto visitors = sourcesOf(adapter, residents.size(), largeSize);
    for (const std::u16string& source : residents)
        adapter.open(source);

    std::size_t visits = 0;
    for (auto _ : state) {
        const std::u16string& source = visitors[visits++ % visitors.size()];
        adapter.open(source);
        adapter.close(source);
    }

    for (const std::u16string& source : residents)
        adapter.close(source);
}

/// Each iteration fills a new `Owner` to the size, so that the steps at which a container grows count too.
template <class Owner>
void fill(State& state, void (*add)(const Owner&, const Model&, const std::u16string& name)) {
    std::vector<std::u16string> names;
    while (std::ssize(names) < state.range(0))
        names.push_back(text(names.size()));

    for (auto _ : state) {
        const Model model = Model::createTransientModel();
        const Owner owner = Owner::create(model);
        for (const std::u16string& name : names)
            add(owner, model, name);

        state.PauseTiming();
        // One element for each name and one for the owner: 1,001 for 1,000 names.
        require(model->size() == names.size() + 1, "filling");
        model->destroy();
        state.ResumeTiming();
    }
    state.counters[operationsPerIteration] = names.size();
}

void appendChange(const ChangeReport& report, const Model&, const std::u16string& name) {
    report->createIntoChanges(ChangeTuple::Builder().setX(ChangeType::Modify).setId(name));
}

void addMetaData(const DataContainer& container, const Model& model, const std::u16string& name) {
    // Made in the owner's model, so that the count in fill() includes it.
    const MetaDataEntry entry = MetaDataEntry::create(model);
    entry->setName(name);
    container->getMetaDataCacheMutable().insert(entry);
}

void writeOlderSource(State& state) {
    // The constructor has read the variables already, so the container has them to write.
    const OlderSource source(state.range(0));
    for (auto _ : state)
        source.write()->destroy();
    state.counters[operationsPerIteration] = state.range(0);
}

} // namespace

std::vector<Timing> growths() {
    // A target of 3 leaves room for slower memory at the large size, but not for a cost in
    // proportion to the size, which would come out near 100. The lambdas supply the second
    // argument, since `run` takes only a State.
    return {
        {"open and close a source, with that many open", openAndClose, 3},
        {"append to a change report", [](State& s) { fill(s, appendChange); }, 3},
        {"add metadata", [](State& s) { fill(s, addMetaData); }, 3},
        {"read a variable through an older adapter", [](State& s) { readOlderSource(s, s.range(0)); }, 3},
        {"write a variable through an older adapter", writeOlderSource, 3},
    };
}

} // namespace qvkx::bench
