"""What the end-to-end tests share: waiting for a condition, and walking the accessibility tree."""

import time

# Only to turn a hang into a failure; nothing here measures speed.
HANG_GUARD = 30


def wait_for(what, predicate, timeout=HANG_GUARD):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.1)


def descendants(accessible):
    """An accessible object and everything below it."""
    yield accessible
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            yield from descendants(child)
