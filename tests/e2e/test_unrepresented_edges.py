"""Edges the topology stage cannot insert still get a sound drawing."""

import os
import subprocess
from pathlib import Path

import pytest

from drawing_checker import check_drawing

BINARY = os.environ.get("GRIDWEAVER_BIN", "")
FIXTURES = Path(os.environ.get("GRIDWEAVER_SOURCE_DIR", Path(__file__).parents[2])) / "tests/fixtures"


@pytest.mark.parametrize("runs", ["1", "5"])
def test_parallel_bundles_are_drawn_soundly(runs):
    text = (FIXTURES / "parallel_bundles.gml").read_text()
    arguments = [runs, "1", "1", "40", "20", "5", "20", "135"]
    result = subprocess.run([BINARY, *arguments], input=text, capture_output=True, text=True,
                            timeout=120)
    assert result.returncode == 0, result.stderr
    problems = check_drawing(text, result.stdout, arguments)
    assert not problems, "\n".join(problems[:20])
