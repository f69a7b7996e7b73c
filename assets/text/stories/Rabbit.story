left Mayor = MC
right Pip = Rabbit

[RabbitLv1]
Pip: Four hundred and twelve hops from my door! Am I first? Am I? | 집에서 사백열두 번 뛰어왔어요! 저 일등이에요? 네?
Mayor: Pelkin was here a little before you. | 펠킨 씨가 조금 먼저 와 있었어요.
Pip: Second again! That's fine! Tomorrow I'll do it in four hundred! | 또 이등이네! 괜찮아요! 내일은 사백 번 만에 올게요!

[RabbitLv4]
Pip: Second in the sack race, second in spelling, second of nine in the litter. | 자루 달리기 이등, 받아쓰기 이등, 아홉 남매 중에도 둘째!
Mayor: That's a lot of silver. | 은메달이 아주 많겠네요.
Pip: Thirty-one! So today I got up at five to be first in the queue. | 서른한 개요! 그래서 오늘은 일등으로 줄 서려고 다섯 시에 일어났죠.
Mayor: And what happened? | 그래서 어떻게 됐어요?
Pip: There was a snail. He'd set off on Tuesday. | 달팽이가 있었어요. 화요일에 출발했대요.
Pip: I held his place while he got his breath back. He was ever so nice. | 숨 돌리는 동안 자리 맡아 줬어요. 참 좋은 분이더라고요.

[RabbitLv7]
Pip: I was winning! The hill race! Twelve hops from the ribbon! | 제가 앞서고 있었어요! 언덕 달리기! 결승선까지 열두 번만 더 뛰면 됐는데!
Pip: Then a duckling fell over behind me, and my legs turned round by themselves. | 근데 뒤에서 아기 오리가 넘어지니까 다리가 저절로 돌아갔어요.
? You went back for him? | 도와주러 돌아간 거예요?
? Those are good legs. | 착한 다리네요.
Pip: I carried him over the line. Out in front of me, like this. | 안고서 결승선을 넘었죠. 이렇게 앞으로 쭉 내밀고요.
Mayor: So his beak crossed before you did. | 그럼 오리 부리가 먼저 들어갔겠네요.
Pip: Thirty-two. | 서른두 개째예요.

[RabbitLv10]
Pip: I've decided to give up being first. It took me three sleeps and one cry. | 일등은 포기하기로 했어요. 세 밤 자고 한 번 울고 정했어요.
Mayor: Before you do, have a look in the town's visitors' book. | 그 전에 우리 마을 방명록 좀 볼래요?
Pip: Page one, line one... That's my paw print! But what about Pelkin? | 첫 장, 첫 줄... 제 발도장이잖아요! 그렇지만 펠킨 씨는요?
Mayor: He works here. You were our first customer, Pip. You always will be. | 그분은 직원이죠. 첫 손님은 콩콩이에요. 앞으로도 영원히요.
Pip: Nobody can get up earlier and take it? Not even the snail? | 누가 더 일찍 일어나도 못 뺏어요? 달팽이도요?
Mayor: Not even the snail. | 달팽이도 못 뺏어요.
Pip: One. Oh, it's such a little number. It's my favourite. | 하나. 와, 이렇게 작은 숫자였구나. 제일 마음에 들어요.
