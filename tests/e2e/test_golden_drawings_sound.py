"""The recorded golden drawings pass the drawing checker, so that a drawing
recorded again cannot bring back a fault that the checker knows."""

import os
import sys
from pathlib import Path

import pytest

from drawing_checker import check_drawing

SOURCE = Path(os.environ.get("GRIDWEAVER_SOURCE_DIR", Path(__file__).parents[2]))
sys.path.append(str(SOURCE / "tests/golden"))
from golden import HERE, cases  # noqa: E402

RECORDED = [(name, source, arguments) for name, source, arguments in cases()
            if (HERE / "expected" / f"{name}.gml").exists()]


@pytest.mark.parametrize("name,source,arguments", RECORDED, ids=[c[0] for c in RECORDED])
def test_recorded_drawing_is_sound(name, source, arguments):
    output = (HERE / "expected" / f"{name}.gml").read_text()
    problems = check_drawing(source.read_text(), output, arguments)
    assert not problems, "\n".join(problems[:20])
