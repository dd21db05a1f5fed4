"""The economy and ad-pacing simulator behind tools/simulate."""
