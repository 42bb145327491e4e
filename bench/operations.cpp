/*
 * Times single operations of the library, from reading one property to loading the whole library.
 * Each function prepares its subject before the loop, so that only the operation itself is timed,
 * and some check afterwards that it had its effect. The times are divided by that of makeShared(),
 * so a target of 2.5 means 125 ns on a machine where the floor takes 50 ns.
 */
#include "figures.hpp"
#include "fixtures.hpp"

#include <qvkx/data_adapter.hpp>

#include <cstdio>
#include <deque>

namespace qvkx::bench {
namespace {

using benchmark::DoNotOptimize;
using benchmark::State;

void makeShared(State& state) {
    struct Record {
        std::u16string first, second, third, fourth;
    };
    for (auto _ : state) {
        const auto record = std::make_shared<Record>();
        // Lets the pointer escape, so that the compiler cannot drop the allocation as unused.
        DoNotOptimize(record.get());
    }
}

// The members are initialised in this order, and the error needs the model. The property is looked
// up here once, which keeps the search by name out of the loops.
struct Subject {
    Model model = Model::createTransientModel();
    AdapterError error = AdapterError::Builder(model).setErrorMessage(text(0)).create();
    meta::Property message = AdapterError::metaClass()->findProperty(u"ErrorMessage");
};

void readProperty(State& state) {
    const Subject subject;
    for (auto _ : state) {
        Value value = subject.error->getPropertyValue(subject.message);
        DoNotOptimize(value);
    }
}

// Two texts take turns, since writing the value that a property has does nothing.
void writeProperty(State& state) {
    const Subject subject;
    const Value values[] = {Value::of(text(0)), Value::of(text(1))};
    // The first write takes values[1], since the error starts out with text(0). After n writes the
    // property holds text(n % 2).
    std::size_t writes = 0;
    for (auto _ : state)
        subject.error->setPropertyValue(subject.message, values[++writes % 2]);
    require(subject.error->getErrorMessage() == text(writes % 2), "writing");
}

void callOperation(State& state) {
    const Subject subject;
    const meta::Operation getId = AdapterError::metaClass()->findOperation(u"getId");
    for (auto _ : state) {
        boost::optional<Value> result = subject.error->invoke(getId, {});
        DoNotOptimize(result);
    }
}

void createElement(State& state) {
    const Subject subject;
    for (auto _ : state)
        AdapterError::create(subject.model)->destroy();
}

void createModel(State& state) {
    for (auto _ : state) {
        // The handle goes out of scope at the end of each pass, and that release is timed too.
        Model model = Model::createTransientModel();
        DoNotOptimize(model);
    }
}

void getData(State& state) {
    const OpenSource source;
    // Destroying the error keeps the model from growing with the number of iterations.
    for (auto _ : state)
        source.read()->destroy();
}

void findReader(State& state) {
    // A CompiledAdapter can be neither copied nor moved, and a deque adds at its end without
    // moving what it holds.
    std::deque<CompiledAdapter> adapters;
    while (adapters.size() < 200)
        adapters.emplace_back(adapters.size());
    const std::u16string source = adapters.back().source();
    for (auto _ : state)
        require(AdapterManagerV2::hasReadingAdapters(source), "finding the reader");
}

void callScriptMethod(State& state) {
    // Comes first, so that the library is initialised before its class is looked up.
    PKInitialize_kx_data_adapter();
    const host::Method& method =
        brel::COSClass::require("kxid.broker.URIOperations").requireMethod("removeTag");
    const host::ArrayPtr input = vqCreateString_UTF16(text(0));
    for (auto _ : state) {
        host::Outputs outputs = method.invoke({input.get()});
        DoNotOptimize(outputs);
    }
    require(vqArrayToString_UTF16(method.invoke({input.get()})[0]) == text(0), "calling");
}

// A process can load the library only once, so each iteration starts another.
void loadLibrary(State& state) {
    for (auto _ : state) {
        // The inner quotes make the shell take the path as one word, even with spaces in it.
        std::FILE* program = ::popen("'" QVKX_LOAD_PROGRAM "'", "r");
        require(program, "starting the loader");
        double seconds = 0;
        const bool answered = std::fscanf(program, "%lf", &seconds) == 1;
        // pclose() stands first so that the process is waited for even when it gave no answer.
        require(::pclose(program) == 0 && answered, "loading");
        // Counts only the seconds that the program printed, not the start of the process. It goes
        // with the `true` at the end of this entry in operations().
        state.SetIterationTime(seconds);
    }
}

} // namespace

void readOlderSource(State& state, std::size_t variables) {
    const OlderSource source(variables);
    for (auto _ : state)
        source.read()->destroy();
    // Turns the time of a whole read into that of one variable.
    state.counters[operationsPerIteration] = variables;
}

Timing floorTiming() {
    return {"make and release a shared struct of four strings", makeShared, 1};
}

std::vector<Timing> operations() {
    return {
        {"reflective read of a text property", readProperty, 2.5},
        {"reflective write of a text property, with its transaction", writeProperty, 6},
        {"reflective call without arguments", callOperation, 2},
        {"create and destroy an element in a model", createElement, 8},
        {"create and release a transient model", createModel, 6},
        {"getData on an open source, and destroying its error", getData, 20},
        {"hasReadingAdapters among 200 adapters, the last one matching", findReader, 400},
        {"static script method, one text in and one out", callScriptMethod, 10},
        {"read through an older adapter, per variable", [](State& s) { readOlderSource(s, smallSize); }, 40},
        {"load and initialise the library", loadLibrary, 100'000, true},
    };
}

} // namespace qvkx::bench
