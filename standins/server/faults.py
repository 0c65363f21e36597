"""What a test has ordered to go wrong. tests/support/StandIn.h describes the actions."""


class Fault:
    def __init__(self, target, action, number, data, first, times):
        self.target, self.action, self.number, self.data = target, action, number, data
        self._turns = range(first, first + times)
        self._seen = 0

    def strikes(self):
        """Counts one more use of the target, and tells whether it is one of those to spoil."""
        self._seen += 1
        return self._seen in self._turns


def due(faults, *targets):
    """The earliest-ordered fault that strikes this use of one of the targets, or None. Every fault counts the use."""
    striking = [fault for fault in faults if fault.target in targets and fault.strikes()]
    return striking[0] if striking else None
