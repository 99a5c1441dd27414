// The play of a checked value change dump (vcdreader.h): its changes
// gathered a batch at a time (vcdbody.cpp), by the reader's caller in turn
// or by a thread of the reader's own ahead of it.
#include "vcdreaderstate.h"

#include <exception>

VcdReader::State::~State() {
  {
    std::lock_guard<std::mutex> lock(mutex);
    stopping = true;
  }
  moved.notify_all();
  if (ahead.joinable()) ahead.join();
}

void VcdReader::State::makeBatches(int count) {
  batchSize = blockSize / 16;
  if (batchSize < LEAST_BATCH) batchSize = LEAST_BATCH;
  if (batchSize > MOST_BATCH) batchSize = MOST_BATCH;
  std::unique_ptr<Batch[]> made(new Batch[static_cast<std::size_t>(count)]);
  for (int i = 0; i < count; ++i) made[i].changes.reset(new PinChange[batchSize]);
  batches = std::move(made);
}

const VcdReader::State::Batch* VcdReader::State::nextInTurn() {
  if (finished) return nullptr;
  int got = -1;
  withinMemory([&] {
    if (!batches) makeBatches(1);
    got = gather(batches[0]);
    return got >= 0;
  });
  if (got <= 0) finished = true;
  return batches && batches[0].count ? &batches[0] : nullptr;
}

// The thread of the play ahead: gathers a batch whenever one is free, up to
// the last.
void VcdReader::State::playAhead() {
  for (;;) {
    Batch* batch;
    {
      std::unique_lock<std::mutex> lock(mutex);
      moved.wait(lock, [&] { return stopping || gatheredBatches - givenBack < static_cast<uint64_t>(BATCHES); });
      if (stopping) return;
      batch = &batches[gatheredBatches % BATCHES];
    }
    int got = -1;
    withinMemory([&] {
      got = gather(*batch);
      return got >= 0;
    });
    {
      std::lock_guard<std::mutex> lock(mutex);
      gatheredBatches++;
      if (got <= 0) finished = true;
    }
    moved.notify_all();
    if (got <= 0) return;
  }
}

// Starts the thread of the play ahead; false when it would only take turns
// with the reader's caller (on one processor) or cannot start.
bool VcdReader::State::startAhead() {
  if (std::thread::hardware_concurrency() == 1) return false;
  try {
    makeBatches(BATCHES);
    ahead = std::thread([this] { playAhead(); });
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

const VcdReader::State::Batch* VcdReader::State::nextAhead() {
  std::unique_lock<std::mutex> lock(mutex);
  if (holding) {
    holding = false;
    givenBack++;
    moved.notify_all();
  }
  if (!started) {
    started = true;
    if (!startAhead()) {
      // The play goes on in turn.
      play = VcdPlay::IN_TURN;
      lock.unlock();
      return nextInTurn();
    }
  }
  for (;;) {
    moved.wait(lock, [&] { return gatheredBatches > givenBack || finished; });
    if (gatheredBatches == givenBack) return nullptr;
    Batch& batch = batches[givenBack % BATCHES];
    if (batch.count) {
      holding = true;
      return &batch;
    }
    givenBack++;
    moved.notify_all();
  }
}
